/*
 * Feeds force and torque fields to a body in the physics world. Enabling registers the component
 * with the physics module, and applyToBody then hands over the current field values. Disabling or
 * dooming first sets the body's values to zero through clearFromBody, so nothing handed over
 * earlier keeps pushing, and then unregisters.
 */
#include "platform/physics/constant_force.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/component_checks.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace checks = physics_checks;

void ConstantForce::describe(TypeBuilder<ConstantForce>& b) {
  b.name("ConstantForce")
      .field("force", &ConstantForce::force)
      .field("relativeForce", &ConstantForce::relativeForce)
      .field("torque", &ConstantForce::torque)
      .field("relativeTorque", &ConstantForce::relativeTorque)
      .validate([](const ConstantForce& c, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "force", c.force);
        checks::requireFinite(errors, "relativeForce", c.relativeForce);
        checks::requireFinite(errors, "torque", c.torque);
        checks::requireFinite(errors, "relativeTorque", c.relativeTorque);
      });
}

void ConstantForce::OnEnable() {
  if (PhysicsModule* m = gameObject().engine().module<PhysicsModule>()) m->add(*this);
}

void ConstantForce::OnDisable() {
  clearFromBody();
  if (PhysicsModule* m = gameObject().engine().module<PhysicsModule>()) m->remove(*this);
}

void ConstantForce::onDoom() { OnDisable(); }

void ConstantForce::applyToBody() {
  Rigidbody* rb = getComponent<Rigidbody>();
  PhysicsModule* m = gameObject().engine().module<PhysicsModule>();
  // Leaves before the finite check, so bad values are not reported while there is no body in the
  // world to push.
  if (!rb || !m || !rb->inWorld()) return;
  physics::ConstantForce values{force, relativeForce, torque, relativeTorque};
  const bool usable = checks::isFinite(force) && checks::isFinite(relativeForce) && checks::isFinite(torque) &&
                      checks::isFinite(relativeTorque);
  if (!usable) {
    if (!warned_) checks::warn(*this, "a force or torque is not finite; it pushes nothing until fixed");
    // One bad vector zeroes all four, so a valid force is dropped too while, say, torque is NaN.
    values = {};
  }
  // Usable values rearm the warning: bad, bad, good, bad logs on the first and fourth calls.
  warned_ = !usable;
  m->world().setConstantForce(rb->bodyId(), values);
}

void ConstantForce::clearFromBody() {
  Rigidbody* rb = getComponent<Rigidbody>();
  PhysicsModule* m = gameObject().engine().module<PhysicsModule>();
  if (rb && m && rb->inWorld()) m->world().setConstantForce(rb->bodyId(), {});
}

}  // namespace zuvo
