#pragma once
// Conversions between engine math types and Bullet's. Internal: includes Bullet.
// Both use y up and the same quaternion product, so numbers pass unchanged.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/vector.h"

namespace zuvo::physics::detail {

inline btVector3 toBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 toVec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion toBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat toQuat(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }
inline btTransform translation(const btVector3& p) { return btTransform(btQuaternion::getIdentity(), p); }

}  // namespace zuvo::physics::detail
