/*
 * Describes a sphere to the physics world from a local centre and a radius. The setters call
 * shapeChanged() only for an accepted value that differs from the current one, and buildShape
 * supplies the scaled radius.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>

#include "platform/physics/component_checks.h"

namespace zuvo {

namespace checks = physics_checks;

void SphereCollider::describe(TypeBuilder<SphereCollider>& b) {
  b.name("SphereCollider")
      .inherit<Collider>()
      .field("center", &SphereCollider::center_)
      .field("radius", &SphereCollider::radius_)
      .validate([](const SphereCollider& c, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "center", c.center_);
        checks::requireAtLeast(errors, "radius", c.radius_, 0);
      });
}

void SphereCollider::setCenter(Vec3 local) {
  if (!checks::finite(*this, "center", local) || local == center_) return;
  center_ = local;
  shapeChanged();
}

void SphereCollider::setRadius(float radius) {
  // Zero is allowed; setting the same radius again does not trigger a shape change.
  if (!checks::atLeast(*this, "radius", radius, 0) || radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

bool SphereCollider::buildShape(physics::ColliderDesc& out, Vec3 scale) const {
  out.type = physics::ShapeType::Sphere;
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 3, 2) becomes
  // 1.5. The centre is supplied separately by shapeOffset().
  out.radius = radius_ * std::max(scale.x, std::max(scale.y, scale.z));
  return true;
}

}  // namespace zuvo
