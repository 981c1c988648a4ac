/*
 * Gives a rigid body one starting velocity and spin in Start and does nothing afterwards, so later
 * changes to the fields have no effect.
 */
#include "vehicles/crash_dummy.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

void CrashDummy::describe(TypeBuilder<CrashDummy>& b) {
  b.name("CrashDummy")
      .field("throwUp", &CrashDummy::throwUp)
      .field("throwForward", &CrashDummy::throwForward)
      .field("tumble", &CrashDummy::tumble);
}

void CrashDummy::Start() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) {
    log::warn("vehicles", gameObject().name() + ": the crash dummy has no Rigidbody; it is not thrown");
    return;
  }
  const Transform& t = transform();
  // The object's own axes at spawn set the direction, so the spawner's rotation decides where the
  // figure flies.
  body->setVelocity(t.up() * throwUp + t.forward() * throwForward);
  body->setAngularVelocity(t.right() * tumble);
}

}  // namespace zuvo
