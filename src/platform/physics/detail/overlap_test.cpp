/*
 * Runs an overlap query as a chain of callbacks: overlapTest() hands the probe's box to the
 * broadphase, Candidates runs a collision algorithm on each object the sink wants, and SinkResult
 * turns the resulting contacts into touched() calls. The algorithms come from a single
 * QueryDispatch shared by all queries, separate from the world's own dispatcher. An algorithm
 * lives only for one candidate, so no contact data is carried from one query to the next.
 */
#include "platform/physics/detail/overlap_test.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>

namespace zuvo::physics::detail {
namespace {

// Asked only when GJK finds the shapes' cores overlapping (or touching within
// its tolerance): reports a shallow penetration at once.
class OverlapOnlyDepth final : public btConvexPenetrationDepthSolver {
 public:
  // The points are placeholders and do not say where the shapes meet. The small gap between them
  // reaches SinkResult as a slightly negative distance, which it accepts as a touch.
  bool calcPenDepth(btSimplexSolverInterface&, const btConvexShape*, const btConvexShape*, const btTransform& transA,
                    const btTransform&, btVector3& v, btVector3& pa, btVector3& pb, btIDebugDraw*) override {
    v = btVector3(0, 1, 0);
    pa = transA.getOrigin();
    pb = pa + v * btScalar(1e-4);
    return true;
  }
};

// Bullet's algorithms with the convex pairs swapped for depth-free ones, for
// both the contact and the closest-point tables (compounds use the first).
struct QueryDispatch {
  // The declaration order matters: dispatcher is built from config and convexConvex from depth, so
  // each has to come after what it points to.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  OverlapOnlyDepth depth;
  btConvexConvexAlgorithm::CreateFunc convexConvex{&depth};

  QueryDispatch() {
    const int hull = CONVEX_HULL_SHAPE_PROXYTYPE;
    // Hull against hull serves as the sample of a pair handled by the general convex algorithm.
    // Table entries equal to it are replaced, while pairs with an algorithm of their own, such as
    // sphere against sphere, keep it.
    btCollisionAlgorithmCreateFunc* generic = config.getCollisionAlgorithmCreateFunc(hull, hull);
    btCollisionAlgorithmCreateFunc* genericClosest = config.getClosestPointsAlgorithmCreateFunc(hull, hull);
    for (int a = 0; a < MAX_BROADPHASE_COLLISION_TYPES; ++a)
      for (int b = 0; b < MAX_BROADPHASE_COLLISION_TYPES; ++b) {
        if (config.getCollisionAlgorithmCreateFunc(a, b) == generic) dispatcher.registerCollisionCreateFunc(a, b, &convexConvex);
        if (config.getClosestPointsAlgorithmCreateFunc(a, b) == genericClosest)
          dispatcher.registerClosestPointsCreateFunc(a, b, &convexConvex);
      }
  }
};

// Built on first use, so the walk over all pairs of shape types is paid for once per process.
QueryDispatch& queryDispatch() {
  static QueryDispatch d;
  return d;
}

// Hands contacts at a distance <= 0 to the sink, naming the side that is not the probe.
class SinkResult final : public btManifoldResult {
 public:
  SinkResult(const btCollisionObjectWrapper* probe, const btCollisionObjectWrapper* other, OverlapSink& sink)
      : btManifoldResult(probe, other), sink_(sink), probe_(probe->getCollisionObject()) {}

  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    if (depth > 0) return;
    // Some algorithms swap the two sides, so body 0 need not be the probe. Collision objects are
    // compared rather than wrappers, because a compound's children get wrappers of their own
    // around the same object.
    const bool probeFirst = m_body0Wrap->getCollisionObject() == probe_;
    const btCollisionObject* other = probeFirst ? m_body1Wrap->getCollisionObject() : m_body0Wrap->getCollisionObject();
    sink_.touched(*other, probeFirst ? m_index1 : m_index0);
  }

 private:
  OverlapSink& sink_;
  const btCollisionObject* probe_;
};

class Candidates final : public btBroadphaseAabbCallback {
 public:
  Candidates(const btCollisionWorld& world, const btCollisionObject& probe, OverlapSink& sink)
      : world_(world), probe_(probe), sink_(sink) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The broadphase also reports the probe if it is in the world. Returning true moves on to the
    // next candidate.
    if (object == &probe_ || !sink_.wants(*object)) return true;
    btCollisionDispatcher& dispatcher = queryDispatch().dispatcher;
    const btCollisionObjectWrapper probeWrap(nullptr, probe_.getCollisionShape(), &probe_, probe_.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper otherWrap(nullptr, object->getCollisionShape(), object, object->getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&probeWrap, &otherWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return true;
    SinkResult result(&probeWrap, &otherWrap, sink_);
    algorithm->processCollision(&probeWrap, &otherWrap, world_.getDispatchInfo(), &result);
    // The dispatcher only takes back the memory, so the destructor has to run first to release
    // what the algorithm holds, such as a manifold.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return true;
  }

 private:
  const btCollisionWorld& world_;
  const btCollisionObject& probe_;
  OverlapSink& sink_;
};

}  // namespace

// Candidates are found by the boxes stored in the broadphase, so an object moved since its box was
// last updated is looked up at its old place.
void overlapTest(const btCollisionWorld& world, const btCollisionObject& probe, OverlapSink& sink) {
  btVector3 lo, hi;
  probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
  Candidates candidates(world, probe, sink);
  const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(lo, hi, candidates);
}

}  // namespace zuvo::physics::detail
