/*
 * Turns a capsule's radius, height and axis into a collider description. The setters refuse a bad
 * value and keep the old one, then call shapeChanged, which comes back through buildShape. Scene
 * fields are bound straight to the members and bypass the setters, so describe repeats the limits
 * in its validate step.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

#include "platform/physics/component_checks.h"

namespace zuvo {

namespace checks = physics_checks;

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& b) {
  b.name("CapsuleCollider")
      .inherit<Collider>()
      .field("center", &CapsuleCollider::center_)
      .field("radius", &CapsuleCollider::radius_)
      .field("height", &CapsuleCollider::height_)
      .field("direction", &CapsuleCollider::direction_, {"X", "Y", "Z"})
      .validate([](const CapsuleCollider& c, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "center", c.center_);
        checks::requireAtLeast(errors, "radius", c.radius_, 0);
        checks::requireAtLeast(errors, "height", c.height_, 0);
      });
}

void CapsuleCollider::setCenter(Vec3 local) {
  if (!checks::finite(*this, "center", local) || local == center_) return;
  center_ = local;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  if (!checks::atLeast(*this, "radius", radius, 0) || radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  if (!checks::atLeast(*this, "height", height, 0) || height == height_) return;
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
  // An enum class can hold any cast integer, so the range is tested here; buildShape would treat a
  // stray value as Y through its default case.
  if (int(direction) < 0 || int(direction) > 2) {
    checks::warn(*this, "direction must be X, Y or Z; kept the previous one");
    return;
  }
  if (direction == direction_) return;
  direction_ = direction;
  shapeChanged();
}

bool CapsuleCollider::buildShape(physics::ColliderDesc& out, Vec3 scale) const {
  out.type = physics::ShapeType::Capsule;
  switch (direction_) {
    case CapsuleDirection::X:
      out.axis = physics::Axis::X;
      // For example, radius 0.5 and height 2 under scale (3, 1, 2) give a radius of 0.5 * 2 = 1
      // and a height of 2 * 3 = 6.
      out.radius = radius_ * std::max(scale.y, scale.z);
      out.height = height_ * scale.x;
      break;
    case CapsuleDirection::Z:
      out.axis = physics::Axis::Z;
      out.radius = radius_ * std::max(scale.x, scale.y);
      out.height = height_ * scale.z;
      break;
    default:
      out.axis = physics::Axis::Y;
      out.radius = radius_ * std::max(scale.x, scale.z);
      out.height = height_ * scale.y;
      break;
  }
  return true;
}

}  // namespace zuvo
