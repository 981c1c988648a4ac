/*
 * Takes an ice sheet from the player's touch to its fall. OnCollisionEnter sets `timer`, reports
 * to the counter and schedules the destruction; Update then runs `delay` down and calls fall once.
 * The two flags keep these steps from repeating.
 */
#include "stage/ice_drop_cs.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "stage/ice_counter_cs.h"

namespace zuvo {

namespace {
constexpr float kTumbleForward = 600;
constexpr float kTumbleRight = 200;
}  // namespace

void IceDropCS::describe(TypeBuilder<IceDropCS>& b) {
  b.name("IceDropCS")
      .field("delay", &IceDropCS::delay)
      .field("achieveCounter", &IceDropCS::achieveCounter)
      .validate([](const IceDropCS& d, std::vector<std::string>& errors) {
        // Written as a negated test so that NaN is rejected as well as negative values.
        if (!(d.delay >= 0)) errors.push_back("delay must be >= 0");
      });
}

void IceDropCS::Start() {
  if (!rb) rb = getComponent<Rigidbody>();
  if (!colli) colli = getComponent<Collider>();
  random = gameRandom().Range(-1, 1);  // -1 or 0: a sheet either tumbles or drops flat
}

void IceDropCS::OnCollisionEnter(const Collision& collision) {
  if (timer || !collision.gameObject || !collision.gameObject->compareTag("Player")) return;
  timer = true;
  if (IceCounterCS* counter = achieveCounter.get()) counter->PlusOne();
  // The 4 s run from the touch, not from the fall: with a delay of 1.6 the sheet has about 2.4 s
  // to drop.
  Engine::current().destroy(&gameObject(), kGoneAfter);
}

void IceDropCS::Update() {
  if (!timer || falling) return;
  const float dt = Time::deltaTime();
  delay -= dt;
  if (delay > 0) return;
  falling = true;
  fall();
}

void IceDropCS::fall() {
  const float dt = Time::deltaTime();
  // Done before the body check, so a sheet without a Rigidbody still stops carrying.
  if (Collider* c = colli.get()) c->setIsTrigger(true);
  Rigidbody* body = rb.get();
  if (!body) return;
  body->setUseGravity(true);
  body->setIsKinematic(false);
  // With random -1 and a 0.02 s frame, spin is -0.02 and the torque is -12 forward and -4 right.
  const float spin = static_cast<float>(random) * dt;
  body->addTorque(transform().forward() * (kTumbleForward * spin) + transform().right() * (kTumbleRight * spin));
}

}  // namespace zuvo
