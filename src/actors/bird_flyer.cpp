/*
 * Switches a creature from a resting animation to free flight when a suitably tagged object enters
 * its trigger. Awake prepares the animation and the height limit, OnTriggerEnter sets fly, and
 * from then on Update steers, moves and finally deactivates the object. Nothing clears fly during
 * flight, so the trigger acts once.
 */
#include "actors/bird_flyer.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/render/animation.h"

namespace zuvo {

void BirdFlyer::describe(TypeBuilder<BirdFlyer>& b) {
  b.name("BirdFlyer")
      .field("idleAnim", &BirdFlyer::idleAnim)
      .field("flyAnim", &BirdFlyer::flyAnim)
      .field("MaxWaitTime", &BirdFlyer::MaxWaitTime)
      .field("RandomPositionXRange", &BirdFlyer::RandomPositionXRange)
      .field("RandomPositionYRange", &BirdFlyer::RandomPositionYRange)
      .field("RandomPositionZRange", &BirdFlyer::RandomPositionZRange)
      .field("RotSpeed", &BirdFlyer::RotSpeed)
      .field("MoveSpeed", &BirdFlyer::MoveSpeed)
      .field("AnimSpeed", &BirdFlyer::AnimSpeed)
      .field("ceiling", &BirdFlyer::ceiling)
      .field("anim", &BirdFlyer::anim);
}

void BirdFlyer::setFlySpeed(float speed) {
  if (Animation* a = anim.get())
    if (AnimationState* s = a->state(flyAnim)) s->speed = speed;
}

void BirdFlyer::Awake() {
  fly = false;
  if (!anim) anim = getComponentInChildren<Animation>(true);
  if (Animation* a = anim.get()) a->play(idleAnim);
  setFlySpeed(AnimSpeed);
  // The limit is given relative to the starting height and becomes a world height here: 70 for a
  // bird at 12.3 gives 70 + 13 = 83.
  ceiling += static_cast<int>(std::ceil(transform().position().y));
}

void BirdFlyer::OnTriggerEnter(Collider* other) {
  if (fly || !other) return;
  // The tag is read from the root, so touching with a child part of a vehicle counts as well.
  const GameObject& root = other->transform().root().gameObject();
  if (!root.compareTag("Player") && !root.compareTag("Enemy") && !root.compareTag("Civilian")) return;
  log::info("actors", "bird hit by " + other->gameObject().name());
  if (Animation* a = anim.get()) a->play(flyAnim);
  fly = true;
}

void BirdFlyer::Update() {
  if (!fly) return;
  const float dt = Time::deltaTime();
  const float now = Time::time();
  Transform& t = transform();
  if (now > nextBrain) {
    Rng& rng = gameRandom();
    const float r1 = rng.Range(0.0f, 1.0f), r2 = rng.Range(0.0f, 1.0f), r3 = rng.Range(0.0f, 1.0f);
    // With the default ranges a waypoint lies up to 15 units either way in x and z and 0 to 9
    // units above the bird, never below it, which leads the flight up to the ceiling.
    targetPosition = t.position() + Vec3{RandomPositionXRange * (2 * r1 - 1), 3 * r2 * RandomPositionYRange,
                                         RandomPositionZRange * (2 * r3 - 1)};
    AnimSpeed = 2;
    nextBrain = now + rng.Range(0.0f, 1.0f) * MaxWaitTime;
  }
  // Each new waypoint sets the wingbeat to 2, and it then eases toward 1: a frame of 0.02 s takes
  // it from 2 to 1.968.
  if (AnimSpeed > 1.05f) AnimSpeed = Lerp(AnimSpeed, 1, 1.6f * dt);
  setFlySpeed(AnimSpeed);
  // PingPong runs from 0 to 2 and back, so the speed swings between 4 and 6.
  MoveSpeed = 4 + PingPong(now, 2);
  t.translate(t.forward() * (MoveSpeed * dt), Space::World);
  const Vec3 toTarget = targetPosition - t.position();
  // A target at the bird's own position gives no direction to look along, so the rotation is kept.
  if (toTarget.sqrMagnitude() > 1e-8f) t.setRotation(Slerp(t.rotation(), LookRotation(toTarget), RotSpeed * dt));
  if (t.position().y > static_cast<float>(ceiling)) gameObject().setActive(false);
}

}  // namespace zuvo
