/*
 * Keeps a component's settings and pose in agreement with a body in the physics world. Setters
 * store the value and forward it if the body exists; createBody hands the stored values over when
 * the body is made. link_ ties the two together: it holds the body id, the serial of the module
 * that owns it, and the layer and poses seen at the last exchange. pushTransform carries a changed
 * object pose to the body and pullTransform carries body motion back, both by comparing with those
 * poses. Calls whose result depends on the body's pose go through synced(), which pushes first;
 * the others use world().
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/component_checks.h"
#include "platform/physics/physics_module.h"

namespace zuvo {

namespace checks = physics_checks;

namespace {
// 126, the sum of the bits 2 to 64. Bit 1 is not among them, so an odd value counts as having
// unknown bits.
constexpr int kAllConstraintBits = int(RigidbodyConstraints::FreezeAll);

// Picks the bits 2, 4 and 8 and ignores the rest: 10 = 2 + 8 freezes movement along X and Z.
physics::AxisMask positionMask(int bits) {
  return physics::AxisMask((bits & 2 ? physics::kAxisX : 0) | (bits & 4 ? physics::kAxisY : 0) |
                           (bits & 8 ? physics::kAxisZ : 0));
}
// Same for the bits 16, 32 and 64: 80 = 16 + 64 freezes rotation about X and Z.
physics::AxisMask rotationMask(int bits) {
  return physics::AxisMask((bits & 16 ? physics::kAxisX : 0) | (bits & 32 ? physics::kAxisY : 0) |
                           (bits & 64 ? physics::kAxisZ : 0));
}
}  // namespace

void Rigidbody::describe(TypeBuilder<Rigidbody>& b) {
  b.name("Rigidbody")
      .field("mass", &Rigidbody::mass_)
      .field("drag", &Rigidbody::drag_)
      .field("angularDrag", &Rigidbody::angularDrag_)
      .field("useGravity", &Rigidbody::useGravity_)
      .field("isKinematic", &Rigidbody::isKinematic_)
      .field("continuousCollision", &Rigidbody::continuousCollision_)
      .field("constraints", &Rigidbody::constraints_)
      .validate([](const Rigidbody& r, std::vector<std::string>& errors) {
        checks::requirePositive(errors, "mass", r.mass_);
        checks::requireAtLeast(errors, "drag", r.drag_, 0);
        checks::requireAtLeast(errors, "angularDrag", r.angularDrag_, 0);
        // Reports unknown bits as an error and leaves the value alone, whereas setConstraints
        // drops them and carries on.
        if (r.constraints_ & ~kAllConstraintBits)
          errors.push_back("constraints must be a sum of RigidbodyConstraints bits (2..64)");
      });
}

// --- Lifetime -----------------------------------------------------------------------

void Rigidbody::OnEnable() { createBody(); }
// Velocities are kept for the next createBody; onDoom drops them.
void Rigidbody::OnDisable() { destroyBody(true); }
void Rigidbody::onDoom() { destroyBody(false); }

// A body id means something only in the world that issued it, so the module is looked up by the
// serial stored with the id. If that module is gone the result is null and the old id is not used.
physics::PhysicsWorld* Rigidbody::world() const {
  if (link_.id.isNull()) return nullptr;
  PhysicsModule* m = PhysicsModule::withSerial(link_.module);
  return m ? &m->world() : nullptr;
}

physics::PhysicsWorld* Rigidbody::synced() const {
  // Reading or pushing by the body's pose: a transform write since the last
  // exchange counts first. The pose exchange is not part of the logical state.
  return const_cast<Rigidbody*>(this)->pushTransform() ? world() : nullptr;
}

bool Rigidbody::inWorld() const { return world() != nullptr; }
physics::BodyId Rigidbody::bodyId() const { return world() ? link_.id : physics::BodyId{}; }

void Rigidbody::createBody() {
  PhysicsModule* m = gameObject().engine().module<PhysicsModule>();
  // A body that already exists ends the call here, so enabling twice cannot create a second one.
  if (!m || world() || isDoomed() || !isActiveAndEnabled()) return;
  // Copied out before the reset, since the link is about to be cleared and filled anew.
  const Vec3 keptV = link_.keptVelocity, keptW = link_.keptAngularVelocity;
  link_.reset();
  physics::PhysicsWorld& w = m->world();
  physics::BodyDesc d;
  d.position = transform().position();
  d.rotation = transform().rotation();
  d.mass = mass_;
  d.drag = drag_;
  d.angularDrag = angularDrag_;
  d.useGravity = useGravity_;
  d.kinematic = isKinematic_;
  d.continuousCollision = continuousCollision_;
  d.layer = gameObject().layer();
  d.userData = packSlot(slot());
  link_.id = w.createBody(d);
  // The id and the serial must both be set before applyFreeze, which finds the body through
  // world().
  link_.module = m->serial();
  link_.layer = d.layer;
  // Only a pinned centre is sent; otherwise the world derives it from the colliders.
  if (comPinned_) w.setCentreOfMass(link_.id, com_);
  applyFreeze();
  m->add(*this);
  // Colliders below join now; the centre of mass and inertia follow them.
  m->reattachUnder(gameObject());
  // A component that was made kinematic while out of the world drops the kept velocities.
  if (!isKinematic_) {
    w.setVelocity(link_.id, keptV);
    w.setAngularVelocity(link_.id, keptW);
  }
  // Records both poses last, so the first pushTransform sees no change and does not teleport the
  // new body.
  refreshLinkPoses(w);
}

void Rigidbody::destroyBody(bool keepMotion) {
  physics::PhysicsWorld* w = world();
  // The body is already out or its module is gone: only the link is cleared, including velocities
  // kept by an earlier call.
  if (!w) {
    link_.reset();
    return;
  }
  // Not null here, because world() has just found the same module. It has to be fetched before the
  // reset clears the serial.
  PhysicsModule* m = PhysicsModule::withSerial(link_.module);
  // Read while the body still exists.
  const Vec3 v = keepMotion ? w->velocity(link_.id) : Vec3{};
  const Vec3 av = keepMotion ? w->angularVelocity(link_.id) : Vec3{};
  // The world leaves the colliders behind as static ones; they find their place below.
  w->destroyBody(link_.id);
  // From here inWorld() is false, so reattachUnder runs with this body already out. The kept
  // velocities are stored after the reset so that it cannot clear them.
  link_.reset();
  link_.keptVelocity = v;
  link_.keptAngularVelocity = av;
  m->remove(*this);
  m->reattachUnder(gameObject());
}

// Both poses are read back, not copied from what was written, because the later comparisons are
// exact and rounding on the way would look like a move.
void Rigidbody::refreshLinkPoses(physics::PhysicsWorld& w) {
  link_.transformPose = {transform().position(), transform().rotation()};
  link_.bodyPose = {w.bodyPosition(link_.id), w.bodyRotation(link_.id)};
}

// --- Exchange with the world -----------------------------------------------------

bool Rigidbody::pushTransform() {
  physics::PhysicsWorld* w = world();
  if (!w) return false;
  const Pose now{transform().position(), transform().rotation()};
  // Only a change since the last exchange teleports. If the object was recorded at x = 1 and now
  // stands at x = 3, the body goes to 3 and the refresh makes the next push a no-op.
  if (!(now == link_.transformPose)) {
    w->setBodyPose(link_.id, now.position, now.rotation);
    refreshLinkPoses(*w);
  }
  // Checked apart from the pose, so a new layer alone does not teleport the body.
  const int layer = gameObject().layer();
  if (layer != link_.layer) {
    w->setBodyLayer(link_.id, layer);
    link_.layer = layer;
  }
  return true;
}

void Rigidbody::pullTransform() {
  physics::PhysicsWorld* w = world();
  if (!w) return;
  const Pose body{w->bodyPosition(link_.id), w->bodyRotation(link_.id)};
  // An unmoved dynamic body may still need writing: if it rests at x = 2 and a parent pulled
  // before it carried the object to x = 5, the object is put back at 2.
  const bool bodyMoved = !(body == link_.bodyPose);
  // A kinematic body follows its object: when a parent carried the object
  // away, the next push teleports the body there instead.
  if (!bodyMoved && (w->isKinematic(link_.id) || Pose{transform().position(), transform().rotation()} == link_.transformPose))
    return;
  transform().setPositionAndRotation(body.position, body.rotation);
  link_.bodyPose = body;
  // Read back from the transform, since the world pose may be rounded when stored under a parent;
  // otherwise the next push could take that difference for a move and teleport the body.
  link_.transformPose = {transform().position(), transform().rotation()};
}

// --- Settings --------------------------------------------------------------------------

void Rigidbody::setMass(float kg) {
  // The check comes before the write, so a rejected value reaches neither the field nor the body.
  // The drag setters work the same way.
  if (!checks::positive(*this, "mass", kg)) return;
  mass_ = kg;
  if (auto* w = world()) w->setMass(link_.id, kg);
}

void Rigidbody::setDrag(float perSecond) {
  if (!checks::atLeast(*this, "drag", perSecond, 0)) return;
  drag_ = perSecond;
  if (auto* w = world()) w->setDrag(link_.id, perSecond);
}

void Rigidbody::setAngularDrag(float perSecond) {
  if (!checks::atLeast(*this, "angularDrag", perSecond, 0)) return;
  angularDrag_ = perSecond;
  if (auto* w = world()) w->setAngularDrag(link_.id, perSecond);
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (auto* w = world()) w->setUseGravity(link_.id, use);
}

void Rigidbody::setIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (auto* w = world()) w->setKinematic(link_.id, kinematic);
}

void Rigidbody::setContinuousCollision(bool on) {
  continuousCollision_ = on;
  if (auto* w = world()) w->setContinuousCollision(link_.id, on);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  int bits = int(constraints);
  // Unknown bits are dropped and the rest is kept: 130 = 128 + 2 becomes 2.
  if (bits & ~kAllConstraintBits) {
    checks::warn(*this, "constraints " + std::to_string(bits) + " has unknown bits; they were dropped");
    bits &= kAllConstraintBits;
  }
  constraints_ = bits;
  applyFreeze();
}

// Sends both masks in full, so a bit cleared from constraints_ releases its axis.
void Rigidbody::applyFreeze() {
  if (auto* w = world()) w->setFreeze(link_.id, positionMask(constraints_), rotationMask(constraints_));
}

// Out of the world an automatic centre cannot be derived from the colliders, so zero is returned
// unless one was pinned.
Vec3 Rigidbody::centerOfMass() const {
  if (auto* w = world()) return w->centreOfMass(link_.id);
  return comPinned_ ? com_ : Vec3{};
}

void Rigidbody::setCenterOfMass(Vec3 local) {
  if (!checks::finite(*this, "centerOfMass", local)) return;
  com_ = local;
  // Makes createBody apply com_ again whenever the body is made anew.
  comPinned_ = true;
  if (auto* w = world()) w->setCentreOfMass(link_.id, local);
}

void Rigidbody::resetCenterOfMass() {
  comPinned_ = false;
  com_ = {};
  if (auto* w = world()) w->resetCentreOfMass(link_.id);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  // Synced first, so a transform written since the last exchange already moves the result.
  if (auto* w = synced()) return w->worldCentreOfMass(link_.id);
  return transform().transformPoint(centerOfMass());
}

// --- Motion ------------------------------------------------------------------------------

Vec3 Rigidbody::velocity() const {
  auto* w = world();
  return w ? w->velocity(link_.id) : Vec3{};
}

void Rigidbody::setVelocity(Vec3 v) {
  if (auto* w = world()) w->setVelocity(link_.id, v);
}

Vec3 Rigidbody::angularVelocity() const {
  auto* w = world();
  return w ? w->angularVelocity(link_.id) : Vec3{};
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
  if (auto* w = world()) w->setAngularVelocity(link_.id, radiansPerSecond);
}

Vec3 Rigidbody::getPointVelocity(Vec3 worldPoint) const {
  auto* w = synced();
  return w ? w->pointVelocity(link_.id, worldPoint) : Vec3{};
}

Vec3 Rigidbody::position() const {
  auto* w = synced();
  return w ? w->bodyPosition(link_.id) : transform().position();
}

Quat Rigidbody::rotation() const {
  auto* w = synced();
  return w ? w->bodyRotation(link_.id) : transform().rotation();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  // A world-space push does not depend on the pose, so no sync is needed.
  if (auto* w = world()) w->addForce(link_.id, force, mode);
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
  // The local force is turned by the body's rotation after the sync: with the body turned 180
  // degrees about Y, local (0,0,10) is applied as (0,0,-10).
  if (auto* w = synced()) w->addForce(link_.id, w->bodyRotation(link_.id) * localForce, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (auto* w = world()) w->addTorque(link_.id, torque, mode);
}

void Rigidbody::addRelativeTorque(Vec3 localTorque, ForceMode mode) {
  if (auto* w = synced()) w->addTorque(link_.id, w->bodyRotation(link_.id) * localTorque, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  // The torque depends on where the point lies relative to the body, hence the sync.
  if (auto* w = synced()) w->addForceAtPosition(link_.id, force, worldPoint, mode);
}

void Rigidbody::addExplosionForce(float strength, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  if (auto* w = synced()) w->addExplosionForce(link_.id, strength, centre, radius, upwardsModifier, mode);
}

void Rigidbody::movePosition(Vec3 position) {
  physics::PhysicsWorld* w = synced();  // an earlier transform write goes first
  if (!w) return;
  // moveKinematic takes a whole pose, so the rotation is filled in from the body; moveRotation
  // does the same with the position.
  w->moveKinematic(link_.id, position, w->bodyRotation(link_.id));
}

void Rigidbody::moveRotation(Quat rotation) {
  physics::PhysicsWorld* w = synced();
  if (!w) return;
  w->moveKinematic(link_.id, w->bodyPosition(link_.id), rotation);
}

void Rigidbody::sleep() {
  if (auto* w = world()) w->sleep(link_.id);
}

void Rigidbody::wakeUp() {
  if (auto* w = world()) w->wakeUp(link_.id);
}

bool Rigidbody::isSleeping() const {
  auto* w = world();
  return w && w->isSleeping(link_.id);
}

}  // namespace zuvo
