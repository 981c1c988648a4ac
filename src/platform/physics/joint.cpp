/*
 * Keeps one physics-world joint in step with two rigidbodies. syncJoint compares the stored link
 * with the bodies now present and keeps, drops or rebuilds the joint. Setters store a value and
 * drop the joint, leaving the rebuild to the next sync, while enabling syncs at once. The link
 * holds a module serial and ids rather than pointers, so each use looks them up again.
 */
#include "platform/physics/joint.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/component_checks.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace checks = physics_checks;

void Joint::describe(TypeBuilder<Joint>& b) {
  b.field("connectedBody", &Joint::connectedBody_)
      .field("anchor", &Joint::anchor_)
      .field("axis", &Joint::axis_)
      .field("enableCollision", &Joint::enableCollision_)
      .validate([](const Joint& j, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "anchor", j.anchor_);
        checks::requireFinite(errors, "axis", j.axis_);
        if (j.axis_.sqrMagnitude() == 0) errors.push_back("axis must not be zero");
      });
}

void Joint::OnEnable() {
  if (PhysicsModule* m = gameObject().engine().module<PhysicsModule>()) {
    m->add(*this);
    syncJoint();
  }
}

void Joint::OnDisable() {
  drop();
  if (PhysicsModule* m = gameObject().engine().module<PhysicsModule>()) m->remove(*this);
}

void Joint::onDoom() { OnDisable(); }

// Null unless the module that made the joint can still be found and the joint is alive in its
// world.
physics::PhysicsWorld* Joint::world() const {
  if (link_.id.isNull()) return nullptr;
  PhysicsModule* m = PhysicsModule::withSerial(link_.module);
  return m && m->world().isAlive(link_.id) ? &m->world() : nullptr;
}

bool Joint::inWorld() const { return world() != nullptr; }

// Resetting the link even when the world is gone makes a second call harmless.
void Joint::drop() {
  if (physics::PhysicsWorld* w = world()) w->destroyJoint(link_.id);
  link_.reset();
}

void Joint::syncJoint() {
  PhysicsModule* m = gameObject().engine().module<PhysicsModule>();
  if (!m || !isActiveAndEnabled()) return;
  Rigidbody* own = getComponent<Rigidbody>();
  if (!own || !own->inWorld()) {
    drop();
    return;
  }
  physics::BodyId connected;
  if (Rigidbody* other = connectedBody_.get()) {
    if (!other->inWorld()) {
      drop();  // wait until it is back
      return;
    }
    connected = other->bodyId();
  }
  // Only the bodies are compared; changed settings get past this test because their setters have
  // already dropped the joint.
  if (world() && link_.body == own->bodyId() && link_.connected == connected) return;
  drop();
  physics::JointDesc d;
  describeJoint(d);
  d.body = own->bodyId();
  d.connectedBody = connected;
  // Bodies are unscaled, so the scale goes into the anchor: scale 2 and anchor (0, 0.5, 0) give
  // (0, 1, 0).
  d.anchor = Scale(transform().lossyScale(), anchor_);
  d.axis = axis_;
  d.enableCollision = enableCollision_;
  // A refused creation returns a null id, so world() stays null and the next sync tries again.
  link_.id = m->world().createJoint(d);
  link_.module = m->serial();
  link_.body = d.body;
  link_.connected = connected;
}

void Joint::settingsChanged() { drop(); }

Rigidbody* Joint::connectedBody() const { return connectedBody_.get(); }

void Joint::setConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  settingsChanged();
}

void Joint::setAnchor(Vec3 local) {
  if (!checks::finite(*this, "anchor", local)) return;
  anchor_ = local;
  settingsChanged();
}

void Joint::setAxis(Vec3 local) {
  if (!checks::finite(*this, "axis", local)) return;
  if (local.sqrMagnitude() == 0) {
    checks::warn(*this, "axis must not be zero; kept the previous one");
    return;
  }
  axis_ = local;
  settingsChanged();
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  settingsChanged();
}

}  // namespace zuvo
