// PhysicsWorld: bodies (creation, poses, properties, velocities, sleep).
#include <algorithm>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {
// Below Bullet's defaults (0.8 m/s, 1 rad/s), so slow rolling cars do not doze off.
constexpr btScalar kSleepLinear = btScalar(0.1);
constexpr btScalar kSleepAngular = btScalar(0.1);
}  // namespace

// Fills the record from the checked settings first, then builds the Bullet body around a compound
// shape that is still empty; colliders become its children later. The id exists only after the
// insert.
BodyId PhysicsWorld::createBody(const BodyDesc& desc) {
  WorldImpl& w = *impl_;
  auto rec = std::make_unique<BodyRec>();
  BodyRec& b = *rec;
  b.serial = w.nextSerial++;
  b.mass = checkedPositive(desc.mass, 1.0f, "createBody mass");
  b.drag = checkedAtLeast(desc.drag, 0.0f, 0.0f, "createBody drag");
  b.angularDrag = checkedAtLeast(desc.angularDrag, 0.0f, 0.05f, "createBody angularDrag");
  b.useGravity = desc.useGravity;
  b.kinematic = desc.kinematic;
  b.ccd = desc.continuousCollision;
  b.layer = checkedLayer(desc.layer, "createBody");
  b.userData = desc.userData;
  b.compound = std::make_unique<btCompoundShape>(true, 0);
  btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, b.compound.get());
  // Bullet's own damping stays at zero; the drag values live in the record.
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  b.rigid = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *b.rigid;
  // Leads from a Bullet object back to its record. The record is held by a unique_ptr, so handing
  // that pointer to the table below does not move the record, and this address stays good.
  rb.setUserPointer(&b);
  rb.setUserIndex(kBodyObject);
  // Keeps Bullet from giving the body the world's gravity when it is added, so that gravity can be
  // switched for each body.
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  const Vec3 p = checkedPosition(desc.position, {}, "createBody");
  const Quat q = checkedRotation(desc.rotation, {}, "createBody");
  rb.setWorldTransform(toBt(p, q));
  // Bullet reads a kinematic body's speed from the gap between these two poses. Starting them
  // equal avoids a false jump from the origin in the first step.
  rb.setInterpolationWorldTransform(rb.getWorldTransform());
  b.id = w.bodies.insert(std::move(rec));
  // Must come before addRigidBody, because Bullet picks the collision group and the list of moving
  // bodies from the body's flags at that moment.
  w.applyMassProps(b);
  w.world->addRigidBody(&rb);
  // Bullet skips sleeping bodies when it works out kinematic motion, so a kinematic body is kept
  // from falling asleep.
  if (b.kinematic) rb.forceActivationState(DISABLE_DEACTIVATION);
  return b.id;
}

// The order matters: the vehicle and the joints go while the body is still in the world, the pose
// is read and the neighbours are woken before the removal, and the record goes last. An unknown id
// is ignored.
void PhysicsWorld::destroyBody(BodyId id) {
  WorldImpl& w = *impl_;
  BodyRec* b = w.bodies.get(id);
  if (!b) return;
  w.destroyVehicle(*b);
  while (!b->joints.empty()) w.destroyJoint(b->joints.back()->id);
  const btTransform pose = w.objectPose(*b);
  w.wakeTouching(b->rigid.get());
  w.world->removeRigidBody(b->rigid.get());
  // The colliders stay behind as static ones where they are now.
  std::vector<ColliderRec*> left = b->colliders;
  // Turns each pose from body space into world space: with the body at (10, 0, 0) and no rotation,
  // a collider at local (1, 0, 0) ends up at (11, 0, 0). The owner is cleared before attach runs,
  // so the collider goes back in without a body. The loop runs over a copy, because the body's own
  // list is emptied below.
  for (ColliderRec* c : left) {
    w.detach(*c);
    const btTransform world = pose * WorldImpl::localPose(*c);
    c->desc.position = toVec(world.getOrigin());
    c->desc.rotation = toQuat(world.getRotation());
    c->owner = nullptr;
    c->childIndex = -1;
  }
  b->colliders.clear();
  b->children.clear();
  while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(0);
  for (ColliderRec* c : left) {
    // A triangle mesh gets a new shape now that it has no body; the other types keep the one they
    // had.
    if (c->desc.type == ShapeType::TriangleMesh) c->shape = buildShape(c->desc, false);
    w.attach(*c);
  }
  // Last, since b was in use up to here.
  w.bodies.take(id);
}

bool PhysicsWorld::isAlive(BodyId id) const { return impl_->bodies.get(id) != nullptr; }

void PhysicsWorld::setBodyPose(BodyId id, Vec3 position, Quat rotation) {
  WorldImpl& w = *impl_;
  BodyRec* b = w.bodies.get(id);
  if (!b) return;
  const btTransform now = w.objectPose(*b);
  const Vec3 p = checkedPosition(position, toVec(now.getOrigin()), "setBodyPose");
  const Quat q = checkedRotation(rotation, toQuat(now.getRotation()), "setBodyPose");
  w.setObjectPose(*b, toBt(p, q), true);
  // A teleport must not count as motion. The pending move is dropped, or velocity() would go on
  // reporting its target speed, and the old velocities are zeroed.
  if (b->kinematic) {
    b->kinematicMovePending = false;
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
  }
}

// An unknown id reads as the origin, just like a body that really is there; isAlive tells the two
// apart.
Vec3 PhysicsWorld::bodyPosition(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? toVec(impl_->objectPose(*b).getOrigin()) : Vec3{};
}

Quat PhysicsWorld::bodyRotation(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? toQuat(impl_->objectPose(*b).getRotation()) : Quat{};
}

// Sets the pose to reach in the next step and notes the speed that leads there. A body that is not
// kinematic is simply placed by setBodyPose.
void PhysicsWorld::moveKinematic(BodyId id, Vec3 position, Quat rotation) {
  WorldImpl& w = *impl_;
  BodyRec* b = w.bodies.get(id);
  if (!b) return;
  if (!b->kinematic) {
    setBodyPose(id, position, rotation);
    return;
  }
  const btTransform now = w.objectPose(*b);
  const Vec3 p = checkedPosition(position, toVec(now.getOrigin()), "moveKinematic");
  const Quat q = checkedRotation(rotation, toQuat(now.getRotation()), "moveKinematic");
  // Bullet derives the velocity from the interpolation pose (where the body was
  // at the last step) to the new pose when the step starts.
  w.setObjectPose(*b, toBt(p, q), false);
  const btVector3 from = b->rigid->getInterpolationWorldTransform().getOrigin();
  // Measured from the last step's pose, not from the previous call, so repeated moves before a
  // step replace each other. From x = 0, moves to 1 and then to 2 with a stepLength of 0.02 give
  // 100, not 50.
  b->kinematicTargetVelocity = toVec((b->rigid->getWorldTransform().getOrigin() - from) / w.stepLength);
  b->kinematicMovePending = true;
}

// The present mass is the fallback for a bad value. Bullet holds its own inverse mass and inertia,
// so the record alone would change nothing in the simulation.
void PhysicsWorld::setMass(BodyId id, float kg) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  b->mass = checkedPositive(kg, b->mass, "setMass");
  impl_->applyMassProps(*b);
  if (!b->kinematic) b->rigid->activate(true);
}

float PhysicsWorld::mass(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->mass : 0.0f;
}

// Only the record changes: unlike setMass, this passes nothing to Bullet and does not wake a
// sleeping body.
void PhysicsWorld::setDrag(BodyId id, float drag) {
  if (BodyRec* b = impl_->bodies.get(id)) b->drag = checkedAtLeast(drag, 0.0f, b->drag, "setDrag");
}

float PhysicsWorld::drag(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->drag : 0.0f;
}

void PhysicsWorld::setAngularDrag(BodyId id, float drag) {
  if (BodyRec* b = impl_->bodies.get(id)) b->angularDrag = checkedAtLeast(drag, 0.0f, b->angularDrag, "setAngularDrag");
}

float PhysicsWorld::angularDrag(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->angularDrag : 0.0f;
}

void PhysicsWorld::setUseGravity(BodyId id, bool use) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  b->useGravity = use;
  impl_->applyGravity(*b);
  // A body asleep in mid-air would otherwise keep hanging there after its gravity is switched on.
  if (!b->kinematic) b->rigid->activate(true);
}

bool PhysicsWorld::useGravity(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b && b->useGravity;
}

// Takes the body out of the world and adds it again, because Bullet chooses the collision group
// when a body is added and would otherwise keep the old one. Asking for the present kind returns
// early and so leaves the velocity alone.
void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
  WorldImpl& w = *impl_;
  BodyRec* b = w.bodies.get(id);
  if (!b || b->kinematic == kinematic) return;
  btRigidBody& rb = *b->rigid;
  // Done before the removal, while the contacts that show who is touching still exist.
  w.wakeTouching(&rb);
  w.world->removeRigidBody(&rb);
  b->kinematic = kinematic;
  b->kinematicMovePending = false;
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  // Closes the gap to an older pose, which the first kinematic step would read as speed.
  rb.setInterpolationWorldTransform(rb.getWorldTransform());
  w.applyMassProps(*b);
  w.world->addRigidBody(&rb);
  if (kinematic) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet's activate cannot leave DISABLE_DEACTIVATION by itself, so the state is forced first;
    // activate then also resets the sleep timer.
    rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  // The body's kind decides which pairs its triggers may form.
  for (ColliderRec* c : b->colliders)
    if (c->objectInWorld) w.refreshPairs(c->object.get());
}

bool PhysicsWorld::isKinematic(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b && b->kinematic;
}

void PhysicsWorld::setContinuousCollision(BodyId id, bool on) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  b->ccd = on;
  impl_->applyCcd(*b);
}

bool PhysicsWorld::continuousCollision(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b && b->ccd;
}

// A new layer can change which pairs are allowed, so the existing ones are refreshed. An unchanged
// layer skips that work.
void PhysicsWorld::setBodyLayer(BodyId id, int layer) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  const int l = checkedLayer(layer, "setBodyLayer");
  if (l == b->layer) return;
  b->layer = l;
  impl_->refreshPairsOf(*b);
}

int PhysicsWorld::bodyLayer(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->layer : 0;
}

void PhysicsWorld::setBodyUserData(BodyId id, uint64_t data) {
  if (BodyRec* b = impl_->bodies.get(id)) b->userData = data;
}

uint64_t PhysicsWorld::bodyUserData(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->userData : 0;
}

// Ignored for kinematic bodies, which are driven by moveKinematic. The linear factor is 0 on a
// frozen axis: with X frozen, (3, 4, 0) becomes (0, 4, 0).
void PhysicsWorld::setVelocity(BodyId id, Vec3 v) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b || b->kinematic) return;
  b->rigid->setLinearVelocity(toBt(checkedVector(v, "setVelocity")) * b->rigid->getLinearFactor());
  b->rigid->activate(true);
}

Vec3 PhysicsWorld::velocity(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  if (!b) return {};
  // Bullet works out the new speed only when the step starts, so until then the stored target is
  // the answer.
  if (b->kinematic && b->kinematicMovePending) return b->kinematicTargetVelocity;
  return toVec(b->rigid->getLinearVelocity());
}

void PhysicsWorld::setAngularVelocity(BodyId id, Vec3 v) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b || b->kinematic) return;
  b->rigid->setAngularVelocity(toBt(checkedVector(v, "setAngularVelocity")) * b->rigid->getAngularFactor());
  b->rigid->activate(true);
}

Vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? toVec(b->rigid->getAngularVelocity()) : Vec3{};
}

Vec3 PhysicsWorld::pointVelocity(BodyId id, Vec3 worldPoint) const {
  const BodyRec* b = impl_->bodies.get(id);
  if (!b) return {};
  const btRigidBody& rb = *b->rigid;
  // Despite its name, the Bullet call takes an offset from the centre of mass in world axes and
  // adds the spin's share to the linear velocity. A body spinning at (0, 2, 0) without other
  // motion gives (0, 0, -2) at offset (1, 0, 0).
  return toVec(rb.getVelocityInLocalPoint(toBt(worldPoint) - rb.getCenterOfMassPosition()));
}

// Stores the wanted point and leaves it to rebuildBody to apply it; com, which centreOfMass
// returns, is not written here.
void PhysicsWorld::setCentreOfMass(BodyId id, Vec3 local) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  b->pinnedCom = checkedPosition(local, b->com, "setCentreOfMass");
  b->comPinned = true;
  impl_->rebuildBody(*b);
}

// A body without a pinned centre returns early, which spares the rebuild.
void PhysicsWorld::resetCentreOfMass(BodyId id) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b || !b->comPinned) return;
  b->comPinned = false;
  impl_->rebuildBody(*b);
}

Vec3 PhysicsWorld::centreOfMass(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->com : Vec3{};
}

Vec3 PhysicsWorld::worldCentreOfMass(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  // Bullet's body origin is the centre of mass, so this can differ from bodyPosition, which goes
  // through objectPose.
  return b ? toVec(b->rigid->getCenterOfMassPosition()) : Vec3{};
}

void PhysicsWorld::setFreeze(BodyId id, AxisMask position, AxisMask rotation) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b) return;
  // The mask drops bits that stand for no axis.
  b->freezePosition = AxisMask(position & kAxisAll);
  b->freezeRotation = AxisMask(rotation & kAxisAll);
  btRigidBody& rb = *b->rigid;
  // Must run before the velocities are scaled below, since it brings the linear and angular
  // factors in line with the new masks.
  impl_->applyMassProps(*b);
  // Frozen axes stop at once, not only for new forces.
  rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
  rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
  if (!b->kinematic) rb.activate(true);
}

AxisMask PhysicsWorld::frozenPosition(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->freezePosition : kAxisNone;
}

AxisMask PhysicsWorld::frozenRotation(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b ? b->freezeRotation : kAxisNone;
}

// Motion and forces are cleared so that nothing left over carries on when the body wakes.
// Kinematic bodies are skipped because they have to stay in DISABLE_DEACTIVATION.
void PhysicsWorld::sleep(BodyId id) {
  BodyRec* b = impl_->bodies.get(id);
  if (!b || b->kinematic) return;
  btRigidBody& rb = *b->rigid;
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  rb.forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::wakeUp(BodyId id) {
  BodyRec* b = impl_->bodies.get(id);
  if (b && !b->kinematic) b->rigid->activate(true);
}

// Bullet's WANTS_DEACTIVATION, the state just before sleep, still counts as awake.
bool PhysicsWorld::isSleeping(BodyId id) const {
  const BodyRec* b = impl_->bodies.get(id);
  return b && !b->kinematic && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace zuvo::physics
