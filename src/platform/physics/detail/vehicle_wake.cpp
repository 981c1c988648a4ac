// Waking sleeping vehicles when their ground changes. A wheel touches the
// ground through a ray, so no contact manifold joins the vehicle's island to
// the ground's: without these a parked car stays asleep in the air when the
// collider under it is removed, moved or disabled, or when the body it stands
// on moves away.
#include "platform/physics/detail/world_impl.h"

namespace zuvo::physics::detail {

namespace {
bool sleepingVehicle(const BodyRec& b) { return b.vehicle && !b.kinematic && !b.rigid->isActive(); }
}  // namespace

void WorldImpl::wakeVehiclesOn(const btCollisionObject* ground) {
  const ColliderRec* own = ownColliderOf(ground);
  const BodyRec* body = bodyOf(ground);
  if (!own && !body) return;
  const ColliderId collider = own ? own->id : ColliderId{};
  const BodyId bodyId = body ? body->id : BodyId{};
  bodies.forEach([&](BodyRec& b) {
    if (sleepingVehicle(b) && b.vehicle->restsOn(collider, bodyId)) b.rigid->activate(true);
  });
}

void WorldImpl::wakeVehiclesOnMovingGround() {
  bodies.forEach([&](BodyRec& b) {
    if (!sleepingVehicle(b)) return;
    bool moving = false;
    b.vehicle->forEachGroundBody([&](BodyId id) {
      const BodyRec* g = bodies.get(id);
      // Kinematic bodies never sleep; they move when driven this step.
      moving = moving || (g && (g->kinematic ? g->kinematicMovePending : g->rigid->isActive()));
    });
    if (moving) b.rigid->activate(true);
  });
}

}  // namespace zuvo::physics::detail
