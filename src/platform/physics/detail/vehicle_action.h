#pragma once
// Our raycast wheel model, a Bullet action. One per body that has wheels; it
// dies with the body. The world calls updateAction from Bullet's pre-tick hook
// at the start of every internal step rather than from Bullet's action slot,
// which runs after integration: there the suspension impulse would sit in the
// body's velocity until the next step's gravity cancels it, so a car at rest
// would read g * dt upward and never sleep. Pre-tick, wheel impulses, gravity
// and contacts are solved in the same step.
//
// Per wheel and step: a ray from the wheel centre down the body's -up over
// suspensionDistance + radius (skipping triggers, the own body and layers the
// matrix excludes). When it hits, extension = hit distance - radius (clamped to
// the travel) and the spring pushes along the body's up with
//   F = max(0, spring * (rest - extension) - damper * rate),
//   rest = (1 - targetPosition) * suspensionDistance,
// unscaled by mass. Motor force = motorTorque / radius; brake impulse up to
// brakeTorque / radius * step; lateral impulse cancels sideways speed. Both
// are capped by load * grip(slip) from the friction curves (stiffness scales
// the cap) and solved together over a few passes so wheels share the load.
// Sideways slip = lateral / max(|forward|, 1). The wheel keeps a spin speed:
// it rolls with the ground, spins up when the motor exceeds the grip and locks
// when the brake does; rpm and forward slip come from it.
// Cost: one ray plus O(wheels * passes) impulse math per step. Internal.
#include <vector>

#include <BulletDynamics/Dynamics/btActionInterface.h>

#include "platform/physics/physics_ids.h"
#include "platform/physics/wheel_types.h"

class btRigidBody;

namespace zuvo::physics::detail {

struct BodyRec;
class CollisionFilter;

struct WheelRuntime {
  WheelId id;
  WheelSettings settings;
  // Readings, kept from the last step.
  bool grounded = false;
  WheelHit hit;
  float extension = 0;
  float omega = 0;      // spin, rad/s, positive rolling forward
  float spinAngle = 0;  // radians, 0..2pi
  float slipSpeed = 0;  // surface speed minus ground speed from wheelspin, m/s
};

class VehicleAction : public btActionInterface {
 public:
  VehicleAction(BodyRec& body, const CollisionFilter& filter);
  ~VehicleAction() override;

  void updateAction(btCollisionWorld* world, btScalar dt) override;
  void debugDraw(btIDebugDraw*) override {}

  WheelRuntime* find(WheelId id);
  const WheelRuntime* find(WheelId id) const;
  // Full reading with the visual pose from the body's current pose.
  WheelState stateOf(const WheelRuntime& w) const;
  // World positions of the wheel centre at the top of its travel and of the ray end.
  void rayOf(const WheelRuntime& w, btVector3& from, btVector3& to) const;
  // True when a wheel stood on `collider`, or on anything of `body`, in the last step.
  bool restsOn(ColliderId collider, BodyId body) const;
  // Every moving body a wheel stood on in the last step, for `visit(BodyId)`.
  template <class F>
  void forEachGroundBody(F&& visit) const {
    for (const WheelRuntime& w : wheels)
      if (w.grounded && !w.hit.body.isNull()) visit(w.hit.body);
  }

  std::vector<WheelRuntime> wheels;

 private:
  struct Contact;
  void castWheel(btCollisionWorld* world, WheelRuntime& w, Contact& c, btScalar dt);

  BodyRec& body_;
  const CollisionFilter& filter_;
  std::vector<Contact> contacts_;  // per-step scratch, kept so steps allocate nothing
};

}  // namespace zuvo::physics::detail
