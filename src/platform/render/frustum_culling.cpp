/*
 * Builds six inward-facing planes from a view-projection matrix and tests boxes and points against
 * them; intersects and contains rely on the unit normals that fromViewProjection sets up.
 */
#include "platform/render/frustum_culling.h"

#include <cmath>

namespace zuvo::render {

Frustum Frustum::fromViewProjection(const Matrix4& vp) {
  // Gribb and Hartmann: each plane is row 3 plus or minus row 0, 1 or 2.
  auto row = [&vp](int r) { return std::array<float, 4>{vp(r, 0), vp(r, 1), vp(r, 2), vp(r, 3)}; };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Frustum f;
  const std::array<float, 4>* rows[3] = {&r0, &r1, &r2};
  for (int i = 0; i < 6; ++i) {
    const auto& r = *rows[i / 2];
    // Even planes add the row and odd ones subtract it, which gives the left, right, bottom, top,
    // near, far order.
    const float s = (i % 2 == 0) ? 1.0f : -1.0f;
    Vec3 n{r3[0] + s * r[0], r3[1] + s * r[1], r3[2] + s * r[2]};
    float d = r3[3] + s * r[3];
    const float len = n.magnitude();
    // A degenerate matrix can give a near-zero normal; dividing by its length would spread
    // infinities or NaN.
    if (len > 1e-20f) {
      n = n / len;
      d /= len;
    }
    f.planes_[i] = {n, d};
  }
  return f;
}

bool Frustum::intersects(const Bounds& b) const {
  for (const Plane& p : planes_) {
    // r is the box's reach along the normal. Normal (0.6, 0.8, 0) with extents (1, 2, 0) gives
    // 2.2, so a centre 2 behind the plane still passes.
    const float r = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                    std::fabs(p.normal.z) * b.extents.z;
    if (p.signedDistance(b.center) + r < 0) return false;
  }
  return true;
}

bool Frustum::contains(Vec3 point) const {
  for (const Plane& p : planes_)
    if (p.signedDistance(point) < 0) return false;
  return true;
}

}  // namespace zuvo::render
