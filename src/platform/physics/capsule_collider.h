#pragma once
// A capsule collider along one local axis: `height` is the full length with
// both caps, `radius` the caps' radius, `center` the local offset. The object's
// lossy scale stretches the height by the axis' scale and the radius by the
// larger of the other two. See collider.h.
//
// Scene fields: center ([0,0,0]), radius (0.5), height (2), direction ("X",
// "Y" or "Z"; "Y"), and those of every collider.
#include "platform/physics/collider.h"

namespace zuvo {

enum class CapsuleDirection : int { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  static void describe(TypeBuilder<CapsuleCollider>& b);

  Vec3 center() const { return center_; }
  void setCenter(Vec3 local);
  float radius() const { return radius_; }
  void setRadius(float radius);  // >= 0
  float height() const { return height_; }
  void setHeight(float height);  // >= 0; below 2 * radius it is a sphere
  CapsuleDirection direction() const { return direction_; }
  void setDirection(CapsuleDirection direction);

 protected:
  bool buildShape(physics::ColliderDesc& out, Vec3 scale) const override;
  Vec3 shapeOffset() const override { return center_; }

 private:
  Vec3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace zuvo
