#pragma once
// A box collider: `size` full edge lengths and `center` in the object's local
// space, scaled by the object's lossy scale. See collider.h.
//
// Scene fields: center ([0,0,0]), size ([1,1,1]), and those of every collider.
#include "platform/physics/collider.h"

namespace zuvo {

class BoxCollider : public Collider {
 public:
  static void describe(TypeBuilder<BoxCollider>& b);

  Vec3 center() const { return center_; }
  void setCenter(Vec3 local);
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);  // >= 0 on every axis

 protected:
  bool buildShape(physics::ColliderDesc& out, Vec3 scale) const override;
  Vec3 shapeOffset() const override { return center_; }

 private:
  Vec3 center_;
  Vec3 size_{1, 1, 1};
};

}  // namespace zuvo
