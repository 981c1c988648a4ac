/*
 * Measures how far the pusher moved between updates and turns that into an impulse on the wrecks
 * it touches, both on first contact and while contact lasts.
 */
#include "vehicles/push_cs.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr int kWreckLayer = 11;
}

void PushCS::describe(TypeBuilder<PushCS>& b) { b.name("PushCS").field("pushPower", &PushCS::pushPower); }

void PushCS::Start() {
  body = getComponent<Rigidbody>();
  prevPos = transform().position();
}

void PushCS::Update() {
  const Vec3 now = transform().position();
  myDir = now - prevPos;
  prevPos = now;
}

void PushCS::push(const Collision& collision) {
  Rigidbody* other = collision.rigidbody;
  if (!other || !collision.gameObject || collision.gameObject->layer() != kWreckLayer || other->isKinematic()) return;
  // Not divided by the frame time: moving 0.5 units in a frame gives an impulse of 12 at the
  // default power.
  other->addForce(myDir * pushPower, ForceMode::Impulse);
}

}  // namespace zuvo
