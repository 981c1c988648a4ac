#pragma once
// View frustum as six planes taken from a view-projection matrix (GL clip
// space, -1..1 depth), and conservative box tests against it: a box touching
// the frustum counts as inside. About 40 flops per box.
#include <array>

#include "platform/render/render_matrix.h"

namespace zuvo::render {

struct Plane {
  Vec3 normal;  // points into the frustum
  float distance = 0;
  float signedDistance(Vec3 p) const { return Dot(normal, p) + distance; }
};

class Frustum {
 public:
  Frustum() = default;
  static Frustum fromViewProjection(const Matrix4& viewProjection);
  bool intersects(const Bounds& worldBox) const;
  bool contains(Vec3 point) const;
  const std::array<Plane, 6>& planes() const { return planes_; }  // left, right, bottom, top, near, far

 private:
  std::array<Plane, 6> planes_{};
};

}  // namespace zuvo::render
