/*
 * Sends a newly made object off as a meteor; the random rotation needs no rigid body, but the
 * steps after it do.
 */
#include "spawning/meteor_launch.h"

#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr float kMeteorSpin = 400;
constexpr float kMeteorPush = 900;
}  // namespace

void launchMeteor(GameObject& meteor, Vec3 spinAxis) {
  Rng& rng = gameRandom();
  meteor.transform().setRotation(Euler(rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f)));
  Rigidbody* body = meteor.getComponent<Rigidbody>();
  if (!body) return;
  // This comes before the impulses, so they act on a stopped body instead of adding to older
  // motion.
  body->setIsKinematic(true);
  body->setIsKinematic(false);
  body->addTorque(spinAxis * kMeteorSpin, ForceMode::Impulse);
  // The two pushes are drawn separately, so together they can reach about 1273 along a diagonal.
  body->addForce(Vec3{0, 0, rng.Range(-kMeteorPush, kMeteorPush)}, ForceMode::Impulse);
  body->addForce(Vec3{rng.Range(-kMeteorPush, kMeteorPush), 0, 0}, ForceMode::Impulse);
}

}  // namespace zuvo
