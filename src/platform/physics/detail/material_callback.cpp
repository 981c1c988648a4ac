/*
 * Gives each contact point the averaged friction and bounce of the two colliders that meet there.
 */
#include "platform/physics/detail/material_callback.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/detail/records.h"

namespace zuvo::physics::detail {
namespace {

bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const ColliderRec* c0 = colliderAt(w0->getCollisionObject(), index0);
  const ColliderRec* c1 = colliderAt(w1->getCollisionObject(), index1);
  // If either side has no collider record, Bullet's own values stay. Frictions 0.2 and 0.6 give
  // 0.4.
  if (c0 && c1) {
    cp.m_combinedFriction = btScalar(0.5) * (c0->desc.friction + c1->desc.friction);
    cp.m_combinedRestitution = btScalar(0.5) * (c0->desc.bounce + c1->desc.bounce);
  }
  return true;
}

}  // namespace

// Bullet calls the hook only when at least one of the two objects has CF_CUSTOM_MATERIAL_CALLBACK
// set.
void installMaterialCallback() { gContactAddedCallback = combineMaterials; }

}  // namespace zuvo::physics::detail
