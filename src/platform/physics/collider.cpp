/*
 * Keeps one collider in the physics world in step with its component and its place in the
 * hierarchy. OnEnable creates it or switches it back on, OnDisable only switches it off, and
 * onDoom destroys it. link_ remembers the id and the body, pose, scale, parent chain and layer
 * last sent, so syncPlacement sends only what differs. These paths first ask world(), which is
 * null when there is no collider or its module is gone.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/component_checks.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace checks = physics_checks;

namespace {
// A handle whose target type is known: no dynamic cast on the hot path.
Rigidbody* resolveBody(const Ref<Rigidbody>& ref) {
  return ref.id().empty() ? nullptr : static_cast<Rigidbody*>(detail::resolveComponent(ref.id()));
}
}  // namespace

// The search starts at t's own object. A body that is doomed or out of the world is passed over,
// so a disabled one gives way to the next body further up.
Rigidbody* findBodyAbove(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent()) {
    for (const auto& c : p->gameObject().components()) {
      if (c->isDoomed()) continue;
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->inWorld()) return rb;
    }
  }
  return nullptr;
}

void Collider::describe(TypeBuilder<Collider>& b) {
  b.field("isTrigger", &Collider::isTrigger_)
      .field("friction", &Collider::friction_)
      .field("bounciness", &Collider::bounciness_)
      .validate([](const Collider& c, std::vector<std::string>& errors) {
        checks::requireAtLeast(errors, "friction", c.friction_, 0);
        checks::requireAtLeast(errors, "bounciness", c.bounciness_, 0);
      });
}

physics::PhysicsWorld* Collider::world() const {
  if (link_.id.isNull()) return nullptr;
  // Looking the module up by serial, not by a kept pointer, lets a module that has gone away show
  // up as null.
  PhysicsModule* m = PhysicsModule::withSerial(link_.module);
  return m ? &m->world() : nullptr;
}

bool Collider::inWorld() const { return world() && isActiveAndEnabled(); }
// A disabled collider still has its id here, although inWorld is false for it.
physics::ColliderId Collider::colliderId() const { return world() ? link_.id : physics::ColliderId{}; }

// --- Lifetime ----------------------------------------------------------------------

void Collider::OnEnable() {
  physics::PhysicsWorld* w = world();
  if (!w) {
    create();
    return;
  }
  // The object may have moved or changed parents while disabled, so the body is searched for
  // afresh before the collider takes part again.
  syncPlacement(true);
  w->setColliderEnabled(link_.id, true);
}

void Collider::OnDisable() {
  if (physics::PhysicsWorld* w = world()) w->setColliderEnabled(link_.id, false);
}

void Collider::onDoom() {
  if (physics::PhysicsWorld* w = world()) {
    w->destroyCollider(link_.id);
    // Not null here, since world() has just found the module by the same serial.
    PhysicsModule::withSerial(link_.module)->remove(*this);
  }
  link_.reset();
}

Collider::Placement Collider::placement() const {
  Placement p;
  p.body = findBodyAbove(transform());
  p.pose = p.body ? poseUnder(p.body->transform(), transform()) : worldPoseOf(transform());
  return p;
}

Pose Collider::placedPose(const Placement& p) const { return offsetPose(p.pose, shapeOffset()); }

void Collider::create() {
  PhysicsModule* m = gameObject().engine().module<PhysicsModule>();
  // The world() test prevents a second collider for the same component. In the other cases nothing
  // is made yet, and a later OnEnable or shapeChanged tries again.
  if (!m || world() || !isActiveAndEnabled() || inDoomedTree(transform())) return;
  const Placement p = placement();
  physics::ColliderDesc d;
  if (!buildShape(d, p.pose.scale)) return;
  const Pose at = placedPose(p);
  d.position = at.position;
  d.rotation = at.rotation;
  d.trigger = isTrigger_;
  d.friction = friction_;
  d.bounce = bounciness_;
  d.layer = gameObject().layer();
  d.userData = packSlot(slot());
  link_.reset();
  link_.id = m->world().createCollider(d, p.body ? p.body->bodyId() : physics::BodyId{});
  link_.module = m->serial();
  link_.body = p.body;
  link_.bodyId = p.body ? p.body->bodyId() : physics::BodyId{};
  // The pose is kept without the shape's offset, although the world received it with the offset,
  // so shapeChanged can apply a new centre to it.
  link_.pose = p.pose.pose;
  link_.scale = p.pose.scale;
  link_.chain = parentChainKey(transform());
  link_.layer = d.layer;
  m->add(*this);
}

// Works with the scale and pose of the last sync and does not look at the hierarchy; changes there
// are left to syncPlacement. Without a collider it tries create, which is how a shape that could
// not be built earlier gets in.
void Collider::shapeChanged() {
  physics::PhysicsWorld* w = world();
  if (!w) {
    create();
    return;
  }
  physics::ColliderDesc d;
  if (!buildShape(d, link_.scale)) {
    // Nothing to collide with any more (a mesh was cleared).
    w->destroyCollider(link_.id);
    PhysicsModule::withSerial(link_.module)->remove(*this);
    link_.reset();
    return;
  }
  w->setColliderShape(link_.id, d);
  const Pose at = offsetPose({link_.pose, link_.scale}, shapeOffset());
  w->setColliderPose(link_.id, at.position, at.rotation);
}

// --- Placement -------------------------------------------------------------------------

void Collider::syncPlacement(bool rebind) {
  physics::PhysicsWorld* w = world();
  if (!w || inDoomedTree(transform())) return;
  const uint64_t chain = parentChainKey(transform());
  Placement p;
  // The quick path: with the same parent chain and a linked body that is still alive, the body is
  // reused without a search up the hierarchy. A null bodyId means static and leaves p.body null.
  if (!rebind && chain == link_.chain && (link_.bodyId.isNull() || w->isAlive(link_.bodyId))) {
    p.body = resolveBody(link_.body);
    if (!link_.bodyId.isNull() && !p.body) {
      p = placement();  // the body's component is gone
    } else {
      p.pose = p.body ? poseUnder(p.body->transform(), transform()) : worldPoseOf(transform());
    }
  } else {
    p = placement();
  }
  const physics::BodyId bodyId = p.body ? p.body->bodyId() : physics::BodyId{};
  // Ids are compared, not component pointers, so a Rigidbody that now has another body counts as a
  // change.
  const bool bodyChanged = !(bodyId == link_.bodyId);
  const bool scaleChanged = !(p.pose.scale == link_.scale);
  const bool poseChanged = !(p.pose.pose == link_.pose);
  link_.chain = chain;
  if (bodyChanged || scaleChanged || poseChanged) {
    if (scaleChanged) {
      physics::ColliderDesc d;
      if (buildShape(d, p.pose.scale)) w->setColliderShape(link_.id, d);
    }
    const Pose at = placedPose(p);
    if (bodyChanged)
      w->setColliderBody(link_.id, bodyId, at.position, at.rotation);
    else
      w->setColliderPose(link_.id, at.position, at.rotation);
    link_.body = p.body;
    link_.bodyId = bodyId;
    link_.pose = p.pose.pose;
    link_.scale = p.pose.scale;
  }
  const int layer = gameObject().layer();
  if (layer != link_.layer) {
    w->setColliderLayer(link_.id, layer);
    link_.layer = layer;
  }
}

// --- Settings -----------------------------------------------------------------------------

void Collider::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (physics::PhysicsWorld* w = world()) w->setTrigger(link_.id, trigger);
}

// A refused value reaches neither the field nor the world. Without a collider only the field is
// set, and create passes it on later.
void Collider::setFriction(float friction) {
  if (!checks::atLeast(*this, "friction", friction, 0)) return;
  friction_ = friction;
  if (physics::PhysicsWorld* w = world()) w->setFriction(link_.id, friction);
}

void Collider::setBounciness(float bounce) {
  if (!checks::atLeast(*this, "bounciness", bounce, 0)) return;
  bounciness_ = bounce;
  if (physics::PhysicsWorld* w = world()) w->setBounce(link_.id, bounce);
}

Bounds Collider::bounds() const {
  if (!inWorld()) return {};
  // Brings in transform changes made since the last step, so the box is not out of date; the world
  // is looked up after that.
  if (PhysicsModule* m = gameObject().engine().module<PhysicsModule>()) m->syncTransforms();
  physics::PhysicsWorld* w = world();
  return w ? w->colliderBounds(link_.id) : Bounds{};
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!inWorld()) return nullptr;
  return link_.bodyId.isNull() ? nullptr : resolveBody(link_.body);
}

}  // namespace zuvo
