/*
 * Holds a box's centre and edge lengths and writes the scaled size into a collider description.
 * The setters check a value, store it and call shapeChanged, which comes back through buildShape
 * for the size and shapeOffset for the centre.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/component_checks.h"

namespace zuvo {

namespace checks = physics_checks;

void BoxCollider::describe(TypeBuilder<BoxCollider>& b) {
  b.name("BoxCollider")
      .inherit<Collider>()
      .field("center", &BoxCollider::center_)
      .field("size", &BoxCollider::size_)
      .validate([](const BoxCollider& c, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "center", c.center_);
        checks::requireNonNegative(errors, "size", c.size_);
      });
}

void BoxCollider::setCenter(Vec3 local) {
  if (!checks::finite(*this, "center", local) || local == center_) return;
  center_ = local;
  shapeChanged();
}

void BoxCollider::setSize(Vec3 size) {
  if (!checks::nonNegative(*this, "size", size) || size == size_) return;
  size_ = size;
  shapeChanged();
}

bool BoxCollider::buildShape(physics::ColliderDesc& out, Vec3 scale) const {
  out.type = physics::ShapeType::Box;
  // Each edge is scaled by its own axis: size (1, 2, 1) under scale (2, 1, 3) gives (2, 2, 3).
  out.size = Scale(size_, scale);
  return true;
}

}  // namespace zuvo
