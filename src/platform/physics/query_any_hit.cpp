// PhysicsWorld: the any-hit box query. It walks the broadphase trees itself
// (with a stack kept between calls) and tests each candidate collider, a
// compound body's children one at a time, against the box: boxes by the
// separating-axis test, other shapes through Bullet's pair test. It stops at
// the first touch and allocates nothing in steady state.
#include <algorithm>
#include <cmath>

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

// Whether two boxes (half extents, world poses) overlap: no separating axis
// among their 3 + 3 face normals and 9 edge cross products.
bool boxesOverlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b) {
  const btMatrix3x3& ra = a.getBasis();
  const btMatrix3x3& rb = b.getBasis();
  // B's axes in A's frame, and B's centre in A's frame.
  btScalar r[3][3], absR[3][3];
  // The offset between the centres is all the translation the test needs; everything below works
  // in A's frame, where A's axes are simply x, y and z.
  const btVector3 d = b.getOrigin() - a.getOrigin();
  btScalar t[3];
  for (int i = 0; i < 3; ++i) {
    const btVector3 axisA = ra.getColumn(i);
    t[i] = axisA.dot(d);
    for (int j = 0; j < 3; ++j) {
      r[i][j] = axisA.dot(rb.getColumn(j));
      // The small term widens every projected radius. When two edges are nearly parallel their
      // cross product is almost zero, and without it rounding alone could look like a gap.
      absR[i][j] = std::fabs(r[i][j]) + btScalar(1e-6);
    }
  }
  // A's face normals. For two axis-aligned boxes of half extent 0.5 with centres 1.2 apart on x,
  // t[0] = 1.2 exceeds 0.5 + 0.5, so they are separate. The comparison is strict, so boxes that
  // just touch count as overlapping.
  for (int i = 0; i < 3; ++i) {
    const btScalar rB = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
    if (std::fabs(t[i]) > halfA[i] + rB) return false;
  }
  // B's face normals: the centre offset is projected on B's axis j through column j of r.
  for (int j = 0; j < 3; ++j) {
    const btScalar rA = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > rA + halfB[j]) return false;
  }
  // Cross products of A's edge i with B's edge j. The axis is not normalised, which is fine
  // because the offset and both radii scale by the same length.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar rA = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
      const btScalar rB = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > rA + rB) return false;
    }
  }
  return true;
}

// Reduces Bullet's pair test to one yes or no. Bullet can also report points that are near but
// still apart, so only a distance of zero or less counts.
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
  AnyHitSearch(btCollisionWorld& world, btCollisionObject& probe, const btVector3& half, const QueryFilter& filter,
               BodyId skip, const OverlapVeto& veto)
      : world_(world), probe_(probe), half_(half), filter_(filter), skip_(skip), veto_(veto) {}

  bool found = false;

  // The tree walk calls this for each leaf whose bounds meet the probe's. The walk itself cannot
  // be stopped from here, so once something is found the remaining leaves return at once.
  void Process(const btDbvtNode* leaf) override {
    if (found) return;
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // A first pass on the whole object; wanted() decides later for each collider.
    if (!o || !mayAdmit(o, filter_)) return;
    // A null skip leaves out nothing. Otherwise the whole body is dropped here, before any of its
    // colliders is looked at.
    if (const BodyRec* b = movingBodyOf(o); b && !skip_.isNull() && b->id == skip_) return;
    // An object that stands for a single collider is tested directly with its own shape and pose;
    // a compound falls through to the loop below.
    if (ColliderRec* own = ownColliderOf(o)) {
      if (wanted(*own) && touches(*o->getCollisionShape(), o->getWorldTransform(), o)) found = true;
      return;
    }
    const BodyRec* body = bodyOf(o);
    if (!body || !body->compound) return;
    const btCompoundShape& compound = *body->compound;
    // Index i must name the same collider in the compound and in the body's child list; the
    // smaller count keeps both lookups in range.
    const int n = std::min(compound.getNumChildShapes(), static_cast<int>(body->children.size()));
    for (int i = 0; i < n && !found; ++i) {
      const ColliderRec& c = *body->children[static_cast<size_t>(i)];
      if (!wanted(c)) continue;
      // Child transforms are relative to the compound, so the object's pose is applied first. A
      // child has no collision object of its own, hence the null owner.
      if (touches(*compound.getChildShape(i), o->getWorldTransform() * compound.getChildTransform(i), nullptr)) found = true;
    }
  }

 private:
  // The veto runs after the filter but before the shape test, so it may be asked about colliders
  // that turn out not to touch the box.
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

  // `owner` is the shape's own collision object, null for a compound child.
  bool touches(const btCollisionShape& shape, const btTransform& pose, btCollisionObject* owner) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Bullet stores box half extents with the margin taken off; this call adds it back to give
      // the full size.
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return boxesOverlap(half_, probe_.getWorldTransform(), half, pose);
    }
    // Bullet's pair test needs a collision object on both sides, so a compound child borrows this
    // temporary one for the duration of the call.
    btCollisionObject child;
    if (!owner) {
      child.setCollisionShape(const_cast<btCollisionShape*>(&shape));
      child.setWorldTransform(pose);
      owner = &child;
    }
    TouchTest test;
    world_.contactPairTest(&probe_, owner, test);
    return test.touched;
  }

  btCollisionWorld& world_;
  btCollisionObject& probe_;
  btVector3 half_;  // the probe's half extents
  // The filter and the veto are held by reference, so a search must not outlive the call that
  // created it.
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
  // Flat boxes are allowed but get a minimum thickness: half extents (1, 0, 1) become (1, 0.001,
  // 1).
  const btVector3 half(std::max(halfExtents.x, 1e-3f), std::max(halfExtents.y, 1e-3f), std::max(halfExtents.z, 1e-3f));
  btBoxShape box(half);
  // Bullet subtracts the margin from the half extents, so it may not exceed the smallest one. With
  // a half extent of 0.01 the margin becomes 0.01 instead of 0.04.
  box.setMargin(std::min({btScalar(0.04), half.x(), half.y(), half.z()}));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(toBt(centre, checkedRotation(rotation, Quat::identity(), "anyOverlapBox rotation")));
  btVector3 lo, hi;
  box.getAabb(probe.getWorldTransform(), lo, hi);
  const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);

  // One stack serves every call and every world, so a veto must not start another anyOverlapBox
  // while a walk is running.
  static btAlignedObjectArray<const btDbvtNode*> stack;  // kept: the walk allocates nothing once grown
  AnyHitSearch search(*impl_->world, probe, half, filter, skip, veto);
  // The broadphase keeps separate trees for moving and for settled objects, and both have to be
  // searched.
  for (const btDbvt& tree : impl_->broadphase->m_sets) {
    if (search.found) break;
    tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, search);
  }
  return search.found;
}

}  // namespace zuvo::physics
