// PhysicsWorld: colliders (creation, attachment, poses, flags, material).
#include <algorithm>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {

// Keeps a body's collider list in creation order.
void addToBody(BodyRec& b, ColliderRec& c) {
  // Serials only grow, so a newly created collider lands at the end, while one handed over by
  // setColliderBody slots in by age: with serials 3 and 8 in the list, 5 goes between them.
  auto it = std::lower_bound(b.colliders.begin(), b.colliders.end(), &c,
                             [](const ColliderRec* x, const ColliderRec* y) { return x->serial < y->serial; });
  b.colliders.insert(it, &c);
  c.owner = &b;
}

// Clears both directions of the link, the body's list entry and c.owner, so callers that still
// need the body must copy the owner pointer first. A collider without a body is left as it is.
void removeFromBody(ColliderRec& c) {
  if (!c.owner) return;
  auto& list = c.owner->colliders;
  list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  c.owner = nullptr;
}

}  // namespace

ColliderId PhysicsWorld::createCollider(const ColliderDesc& desc, BodyId bodyId) {
  WorldImpl& w = *impl_;
  BodyRec* body = w.bodies.get(bodyId);
  // A null id is a plain request for a static collider and stays silent; only an id that was set
  // but no longer resolves is worth a warning.
  if (!bodyId.isNull() && !body) warn("createCollider: the body is gone, made a static collider");
  auto rec = std::make_unique<ColliderRec>();
  ColliderRec& c = *rec;
  c.serial = w.nextSerial++;
  c.desc = desc;
  // A new collider has no earlier values to keep, so the checks get fixed fallbacks here, such as
  // 0.6 for friction; the setters further down pass the stored value instead.
  c.desc.position = checkedPosition(desc.position, {}, "createCollider");
  c.desc.rotation = checkedRotation(desc.rotation, {}, "createCollider");
  c.desc.friction = checkedAtLeast(desc.friction, 0.0f, 0.6f, "createCollider friction");
  c.desc.bounce = checkedAtLeast(desc.bounce, 0.0f, 0.0f, "createCollider bounce");
  c.desc.layer = checkedLayer(desc.layer, "createCollider");
  // Built from the checked copy in c.desc, not from the caller's desc. The flag says whether there
  // is a body, which decides how a triangle mesh is built.
  c.shape = buildShape(c.desc, body != nullptr);
  // Moving the unique_ptr leaves the record at the same heap address, so c stays usable below
  // while rec is empty.
  c.id = w.colliders.insert(std::move(rec));
  if (body) {
    // The owner is set before attach, as in setColliderBody, so attach already sees which body the
    // collider belongs to.
    addToBody(*body, c);
    w.attach(c);
    if (c.isSolidChild()) w.rebuildBody(*body);
  } else {
    w.attach(c);
  }
  return c.id;
}

void PhysicsWorld::destroyCollider(ColliderId id) {
  WorldImpl& w = *impl_;
  ColliderRec* c = w.colliders.get(id);
  if (!c) return;
  // Ignore entries are mutual, so the collider's own list names every list that holds its id.
  // Erasing this way keeps the remaining ids in order, which the collision filter's binary search
  // needs.
  for (ColliderId other : c->ignored) {
    if (ColliderRec* o = w.colliders.get(other)) {
      auto& list = o->ignored;
      list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
  }
  // Read before detach, so that the decision to rebuild rests on the state from before the
  // collider was taken out.
  const bool wasChild = c->childIndex >= 0;
  w.detach(*c);
  // The local copy matters: removeFromBody sets c->owner to null, and the rebuild still needs the
  // body.
  if (BodyRec* owner = c->owner) {
    removeFromBody(*c);
    if (wasChild) w.rebuildBody(*owner);
  }
  // Comes last because every step above still reads the record through c.
  w.colliders.take(id);
}

bool PhysicsWorld::isAlive(ColliderId id) const { return impl_->colliders.get(id) != nullptr; }

// Moves a collider to another body, or makes it static when bodyId is null or stale: detach,
// unlink, set the pose, fix the shape, link, attach. The mesh test compares two booleans: a
// triangle soup gaining a body gives true == true and is rebuilt, while a mesh built otherwise
// that goes from body to body gives false == true and keeps its shape.
void PhysicsWorld::setColliderBody(ColliderId id, BodyId bodyId, Vec3 position, Quat rotation) {
  WorldImpl& w = *impl_;
  ColliderRec* c = w.colliders.get(id);
  if (!c) return;
  BodyRec* target = w.bodies.get(bodyId);
  if (!bodyId.isNull() && !target) warn("setColliderBody: the body is gone, made the collider static");
  const bool wasChild = c->childIndex >= 0;
  w.detach(*c);
  if (BodyRec* old = c->owner) {
    removeFromBody(*c);
    // The old body is rebuilt before the shape may be replaced below, so it no longer uses a shape
    // that is about to be freed.
    if (wasChild) w.rebuildBody(*old);
  }
  c->desc.position = checkedPosition(position, c->desc.position, "setColliderBody");
  c->desc.rotation = checkedRotation(rotation, c->desc.rotation, "setColliderBody");
  // Meshes are triangle soups when static and hulls on bodies.
  if (c->desc.type == ShapeType::TriangleMesh && (c->shape.builtAs == ShapeType::TriangleMesh) == (target != nullptr))
    c->shape = buildShape(c->desc, target != nullptr);
  if (target) addToBody(*target, *c);
  w.attach(*c);
  if (target && c->isSolidChild()) w.rebuildBody(*target);
}

// Takes only the geometry fields from the given desc; pose, material, layer, flags and user data
// keep their current values.
void PhysicsWorld::setColliderShape(ColliderId id, const ColliderDesc& shape) {
  WorldImpl& w = *impl_;
  ColliderRec* c = w.colliders.get(id);
  if (!c) return;
  ShapeData old;  // freed only once Bullet no longer refers to it
  w.reattach(*c, [&] {
    c->desc.type = shape.type;
    c->desc.size = shape.size;
    c->desc.radius = shape.radius;
    c->desc.height = shape.height;
    c->desc.axis = shape.axis;
    c->desc.points = shape.points;
    c->desc.indices = shape.indices;
    // Moved out and not overwritten, so the old shape lives until the function returns, after
    // reattach has finished.
    old = std::move(c->shape);
    c->shape = buildShape(c->desc, c->owner != nullptr);
  });
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c && c->owner ? c->owner->id : BodyId{};
}

void PhysicsWorld::setColliderPose(ColliderId id, Vec3 position, Quat rotation) {
  WorldImpl& w = *impl_;
  ColliderRec* c = w.colliders.get(id);
  if (!c) return;
  c->desc.position = checkedPosition(position, c->desc.position, "setColliderPose");
  c->desc.rotation = checkedRotation(rotation, c->desc.rotation, "setColliderPose");
  // A solid part of a body has no Bullet object of its own to move, so the body is rebuilt with
  // the new pose. A collider with its own object in the world is moved directly, and in any other
  // state only the stored pose changes.
  if (c->childIndex >= 0) {
    w.rebuildBody(*c->owner);
  } else if (c->objectInWorld) {
    // Things resting on a moved static collider must notice.
    w.wakeTouching(c->object.get());
    c->object->setWorldTransform(w.colliderWorldPose(*c));
    // Matching the interpolation pose to the new one makes this a jump, with no blend from the old
    // place.
    c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
    // Bullet finds candidate overlaps through the broadphase box, so until that is refreshed the
    // collider would still be looked for at its old place.
    w.world->updateSingleAabb(c->object.get());
  }
}

Vec3 PhysicsWorld::colliderWorldPosition(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c ? toVec(impl_->colliderWorldPose(*c).getOrigin()) : Vec3{};
}

Quat PhysicsWorld::colliderWorldRotation(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c ? toQuat(impl_->colliderWorldPose(*c).getRotation()) : Quat{};
}

Aabb PhysicsWorld::colliderBounds(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  if (!c) return {};
  btVector3 lo, hi;
  // Computed from the stored shape and pose, not read from the broadphase, so it also works for a
  // collider that is not in the world.
  c->shape.shape->getAabb(impl_->colliderWorldPose(*c), lo, hi);
  return {toVec(lo), toVec(hi)};
}

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
  ColliderRec* c = impl_->colliders.get(id);
  if (!c || c->desc.enabled == enabled) return;
  impl_->reattach(*c, [&] { c->desc.enabled = enabled; });
}

bool PhysicsWorld::isColliderEnabled(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c && c->desc.enabled;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
  ColliderRec* c = impl_->colliders.get(id);
  if (!c || c->desc.trigger == trigger) return;
  // On a body a trigger has its own Bullet object while a solid collider is part of the body's, so
  // flipping the flag needs a reattach and not just a write.
  impl_->reattach(*c, [&] { c->desc.trigger = trigger; });
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c && c->desc.trigger;
}

void PhysicsWorld::setFriction(ColliderId id, float friction) {
  if (ColliderRec* c = impl_->colliders.get(id))
    c->desc.friction = checkedAtLeast(friction, 0.0f, c->desc.friction, "setFriction");
}

float PhysicsWorld::friction(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  // A dead handle reads as 0, the same as a frictionless collider; isAlive tells the two apart.
  return c ? c->desc.friction : 0.0f;
}

void PhysicsWorld::setBounce(ColliderId id, float bounce) {
  if (ColliderRec* c = impl_->colliders.get(id))
    c->desc.bounce = checkedAtLeast(bounce, 0.0f, c->desc.bounce, "setBounce");
}

float PhysicsWorld::bounce(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c ? c->desc.bounce : 0.0f;
}

void PhysicsWorld::setColliderLayer(ColliderId id, int layer) {
  ColliderRec* c = impl_->colliders.get(id);
  if (!c) return;
  const int l = checkedLayer(layer, "setColliderLayer");
  // Compared after the check, so a value that is corrected to the current layer causes no pair
  // refresh either.
  if (l == c->desc.layer) return;
  c->desc.layer = l;
  // Static colliders pair by their own layer; on a body only queries read it.
  if (!c->owner) impl_->refreshPairsOf(*c);
}

int PhysicsWorld::colliderLayer(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c ? c->desc.layer : 0;
}

void PhysicsWorld::setColliderUserData(ColliderId id, uint64_t data) {
  if (ColliderRec* c = impl_->colliders.get(id)) c->desc.userData = data;
}

uint64_t PhysicsWorld::colliderUserData(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.get(id);
  return c ? c->desc.userData : 0;
}

}  // namespace zuvo::physics
