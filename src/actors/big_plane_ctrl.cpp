/*
 * Runs a body through a cycle of crossing and pausing, governed by the hold flag. Update drives it
 * and measures the distance, OffStage sets hold and sends it back, and a coroutine clears hold
 * after the wait. Start enters through OffStage, so the first crossing is preceded by a wait too.
 */
#include "actors/big_plane_ctrl.h"

#include <cmath>

#include "actors/train_ctrl_crossing.h"
#include "platform/core/engine.h"
#include "platform/core/sequence.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

void BigPlaneCtrl::describe(TypeBuilder<BigPlaneCtrl>& b) {
  b.name("BigPlaneCtrl")
      .field("moveSpeed", &BigPlaneCtrl::moveSpeed)
      .field("maxDist", &BigPlaneCtrl::maxDist)
      .field("delay", &BigPlaneCtrl::delay)
      .field("delayRandomFeed", &BigPlaneCtrl::delayRandomFeed);
}

void BigPlaneCtrl::Start() {
  rb = getComponent<Rigidbody>();
  startPos = transform().position();
  crossing::stop(rb.get());
  OffStage();
}

void BigPlaneCtrl::Update() {
  if (hold) return;
  if (Rigidbody* body = rb.get()) body->setVelocity(transform().forward() * moveSpeed);
  if (std::fabs(transform().position().z - startPos.z) >= maxDist) OffStage();
}

void BigPlaneCtrl::OffStage() {
  if (hold) return;
  hold = true;
  crossing::sendBack(gameObject(), rb.get(), startPos);
  // With the defaults 6.3 and 2.7 the wait lies between 6.3 and 9 seconds.
  startCoroutine(waitOffStage(Ref<BigPlaneCtrl>(this), delay + gameRandom().Range(0.0f, 1.0f) * delayRandomFeed));
}

Task BigPlaneCtrl::waitOffStage(Ref<BigPlaneCtrl> self, float seconds) {
  co_await WaitForSeconds{seconds};
  // The plane may be destroyed during the wait, so the handle is resolved again.
  BigPlaneCtrl* plane = self.get();
  if (!plane) co_return;
  crossing::playSound(plane->gameObject());
  plane->hold = false;
}

}  // namespace zuvo
