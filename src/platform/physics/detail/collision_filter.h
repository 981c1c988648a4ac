#pragma once
// Decides which pairs of collision objects Bullet may pair, from the layer
// matrix, per-collider ignore lists and the body kinds. Installed as the
// broadphase overlap filter, so it sees every new pair (Bullet's own
// group/mask test never runs; static and kinematic would never pair under it).
// Rules: never two parts of one body; a trigger pair needs a dynamic or
// kinematic side; a solid pair needs a dynamic side; the layers must collide;
// no ignored collider pair between the two sides. Cost: O(1) per pair unless
// ignore lists are in use. Internal: includes Bullet.
#include <array>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace zuvo::physics::detail {

struct BodyRec;
struct ColliderRec;

class CollisionFilter : public btOverlapFilterCallback {
 public:
  CollisionFilter();

  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const { return (rows_[size_t(a)] >> b) & 1u; }

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  bool shouldPair(const btCollisionObject* a, const btCollisionObject* b) const;

  // The layer a Bullet object pairs with: its body's, or a static collider's own.
  static int pairLayer(const btCollisionObject* o);

 private:
  std::array<uint32_t, 32> rows_;
};

}  // namespace zuvo::physics::detail
