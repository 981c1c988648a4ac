// PhysicsWorld: the any-hit box query. It walks the broadphase trees itself
// (with a stack kept between calls) and tests each candidate collider, a
// compound body's children one at a time, against the box; it stops at the
// first touch and allocates nothing in steady state.
#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/query_filter.h"
#include "platform/physics/detail/validate.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {

struct TouchTest : btCollisionWorld::ContactResultCallback {
  bool touched = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                           int) override {
    if (cp.getDistance() <= 0) touched = true;
    return 0;
  }
};

class AnyHitSearch : public btDbvt::ICollide {
 public:
  AnyHitSearch(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter, BodyId skip,
               const OverlapVeto& veto)
      : world_(world), probe_(probe), filter_(filter), skip_(skip), veto_(veto) {}

  bool found = false;

  void Process(const btDbvtNode* leaf) override {
    if (found) return;
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!o || !mayAdmit(o, filter_)) return;
    if (const BodyRec* b = movingBodyOf(o); b && !skip_.isNull() && b->id == skip_) return;
    if (ColliderRec* own = ownColliderOf(o)) {
      if (wanted(*own) && touches(*o)) found = true;
      return;
    }
    const BodyRec* body = bodyOf(o);
    if (!body || !body->compound) return;
    const btCompoundShape& compound = *body->compound;
    const int n = std::min(compound.getNumChildShapes(), static_cast<int>(body->children.size()));
    for (int i = 0; i < n && !found; ++i) {
      const ColliderRec& c = *body->children[static_cast<size_t>(i)];
      if (!wanted(c)) continue;
      btCollisionObject child;
      child.setCollisionShape(const_cast<btCollisionShape*>(compound.getChildShape(i)));
      child.setWorldTransform(o->getWorldTransform() * compound.getChildTransform(i));
      if (touches(child)) found = true;
    }
  }

 private:
  bool wanted(const ColliderRec& c) const {
    if (!admits(c, filter_)) return false;
    if (!veto_.rejects) return true;
    OverlapHit hit;
    hit.collider = c.id;
    hit.layer = c.desc.layer;
    hit.userData = c.desc.userData;
    if (c.owner) {
      hit.body = c.owner->id;
      hit.bodyUserData = c.owner->userData;
    }
    return !veto_.rejects(hit, veto_.context);
  }

  bool touches(btCollisionObject& other) {
    TouchTest test;
    world_.contactPairTest(&probe_, &other, test);
    return test.touched;
  }

  btCollisionWorld& world_;
  btCollisionObject& probe_;
  const QueryFilter& filter_;
  BodyId skip_;
  const OverlapVeto& veto_;
};

}  // namespace

bool PhysicsWorld::anyOverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, QueryFilter filter, BodyId skip,
                                 OverlapVeto veto) const {
  if (!isFinite(centre) || !isFinite(halfExtents) || !(halfExtents.x >= 0 && halfExtents.y >= 0 && halfExtents.z >= 0)) {
    warn("anyOverlapBox: centre or half extents are not valid");
    return false;
  }
  const btVector3 half(std::max(halfExtents.x, 1e-3f), std::max(halfExtents.y, 1e-3f), std::max(halfExtents.z, 1e-3f));
  btBoxShape box(half);
  box.setMargin(std::min({btScalar(0.04), half.x(), half.y(), half.z()}));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(toBt(centre, checkedRotation(rotation, Quat::identity(), "anyOverlapBox rotation")));
  btVector3 lo, hi;
  box.getAabb(probe.getWorldTransform(), lo, hi);
  const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);

  static btAlignedObjectArray<const btDbvtNode*> stack;  // kept: the walk allocates nothing once grown
  AnyHitSearch search(*impl_->world, probe, filter, skip, veto);
  for (const btDbvt& tree : impl_->broadphase->m_sets) {
    if (search.found) break;
    tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, search);
  }
  return search.found;
}

}  // namespace zuvo::physics
