#pragma once
// A sphere collider: `radius` and `center` in the object's local space; the
// radius grows with the largest axis of the object's lossy scale. See collider.h.
//
// Scene fields: center ([0,0,0]), radius (0.5), and those of every collider.
#include "platform/physics/collider.h"

namespace zuvo {

class SphereCollider : public Collider {
 public:
  static void describe(TypeBuilder<SphereCollider>& b);

  Vec3 center() const { return center_; }
  void setCenter(Vec3 local);
  float radius() const { return radius_; }
  void setRadius(float radius);  // >= 0

 protected:
  bool buildShape(physics::ColliderDesc& out, Vec3 scale) const override;
  Vec3 shapeOffset() const override { return center_; }

 private:
  Vec3 center_;
  float radius_ = 0.5f;
};

}  // namespace zuvo
