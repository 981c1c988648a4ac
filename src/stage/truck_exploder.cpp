/*
 * Supplies the truck's own burst on top of the parked car's behaviour: loosen the body, place both
 * effects at one point, then lift.
 */
#include "stage/truck_exploder.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "stage/prop_effects.h"

namespace zuvo {

namespace {
constexpr float kTruckLift = 65000;
}

void TruckExploder::describe(TypeBuilder<TruckExploder>& b) {
  b.inherit<CarExploder>()
      .name("TruckExploder")
      .field("explosionPoint", &TruckExploder::explosionPoint)
      .field("rajahdys", &TruckExploder::rajahdys)
      .field("liekit", &TruckExploder::liekit);
}

void TruckExploder::burst() {
  // Comes first because a body that is still kinematic would not answer to the force below.
  Rigidbody* body = loosen();
  const GameObject* point = explosionPoint.get();
  const Vec3 at = point ? point->transform().position() : transform().position();
  spawnEffect(rajahdys, at, Quat::identity());
  spawnEffect(liekit, at, Quat::identity(), &transform());
  // Without a body the effects still appear.
  if (body) body->addForce(Vec3::up() * kTruckLift, ForceMode::Force);
}

}  // namespace zuvo
