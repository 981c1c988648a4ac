/*
 * Turns a collider description into a Bullet shape plus the facts the world needs about it: its
 * kind, centre and approximate volume. buildShape() replaces bad sizes first and then calls one
 * builder per shape type, so the builders for spheres, boxes and capsules expect positive, finite
 * numbers. The hull and mesh builders clean their own point and index lists, and go to fallback()
 * when nothing usable is left.
 */
#include "platform/physics/detail/shape_factory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/validate.h"

namespace zuvo::physics::detail {
namespace {

constexpr float kPi = 3.14159265358979f;
// Hulls are inflated by their margin; keep it small so they stay close to the points.
constexpr float kHullMargin = 0.01f;

ShapeData sphere(float r) {
  ShapeData d;
  d.shape = std::make_unique<btSphereShape>(r);
  d.builtAs = ShapeType::Sphere;
  d.volume = 4.0f / 3.0f * kPi * r * r * r;
  return d;
}

ShapeData box(Vec3 size) {
  ShapeData d;
  auto shape = std::make_unique<btBoxShape>(toBt(size * 0.5f));
  // The margin sits inside the box; thin boxes need a thinner one.
  const float minHalf = 0.5f * std::min(size.x, std::min(size.y, size.z));
  // setMargin() recomputes the box's inner extents, so the outer size does not change. With a 0.04
  // margin, a plate 0.1 m thick has minHalf 0.05, which is below 0.08, so the margin becomes
  // 0.025.
  if (minHalf < 2.0f * shape->getMargin()) shape->setMargin(0.5f * minHalf);
  d.shape = std::move(shape);
  d.builtAs = ShapeType::Box;
  d.volume = size.x * size.y * size.z;
  return d;
}

ShapeData capsule(float r, float height, Axis axis) {
  // Height includes both round caps, while Bullet wants only the straight part: height 2 with
  // radius 0.5 gives 1. A height below the diameter gives 0, which is a sphere.
  const float cylinder = std::max(0.0f, height - 2.0f * r);
  ShapeData d;
  switch (axis) {
    case Axis::X: d.shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case Axis::Y: d.shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    case Axis::Z: d.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
  }
  d.builtAs = ShapeType::Capsule;
  d.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
  return d;
}

// The result has builtAs set to Sphere whatever type was asked for, so code that depends on the
// real shape must read builtAs and not the description.
ShapeData fallback(const char* why) {
  warn(std::string("collider: ") + why + ", used a 0.1 m sphere");
  return sphere(0.05f);
}

ShapeData hull(const std::vector<Vec3>& points) {
  std::vector<Vec3> finite;
  finite.reserve(points.size());
  for (Vec3 p : points)
    if (isFinite(p)) finite.push_back(p);
  if (finite.size() != points.size()) warn("convex hull: dropped non-finite points");
  if (finite.empty()) return fallback("convex hull without points");
  auto shape = std::make_unique<btConvexHullShape>();
  Vec3 lo = finite[0], hi = finite[0];
  for (Vec3 p : finite) {
    // Passing false puts off the bounds update, which recalcLocalAabb() then does once for all
    // points.
    shape->addPoint(toBt(p), false);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  shape->recalcLocalAabb();
  shape->optimizeConvexHull();
  shape->setMargin(kHullMargin);
  ShapeData d;
  d.shape = std::move(shape);
  d.builtAs = ShapeType::ConvexHull;
  // This is the middle of the bounding box, not the average of the points, so uneven point density
  // does not shift it.
  d.localCentre = (lo + hi) * 0.5f;
  const Vec3 extent = hi - lo;
  // The volume is that of the bounding box. Each side counts as at least 0.001, so a flat 2 x 0 x
  // 3 hull still weighs in with 0.006 instead of 0.
  d.volume = std::max(extent.x, 1e-3f) * std::max(extent.y, 1e-3f) * std::max(extent.z, 1e-3f);
  return d;
}

ShapeData mesh(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices) {
  ShapeData d;
  d.builtAs = ShapeType::TriangleMesh;
  d.convex = false;
  d.vertices.reserve(vertices.size() * 3);
  for (Vec3 v : vertices) {
    // A bad vertex is moved to the origin, not removed, because removing it would shift every
    // later index.
    const Vec3 p = isFinite(v) ? v : Vec3{};
    d.vertices.insert(d.vertices.end(), {btScalar(p.x), btScalar(p.y), btScalar(p.z)});
  }
  if (indices.size() % 3 != 0) warn("triangle mesh: index count is not a multiple of 3, dropped the tail");
  size_t dropped = 0;
  // Stops before an incomplete triangle: 7 indices give triangles starting at 0 and 3.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
      ++dropped;
      continue;
    }
    d.indices.insert(d.indices.end(), {int(a), int(b), int(c)});
  }
  if (dropped) warn("triangle mesh: dropped " + std::to_string(dropped) + " triangles with bad indices");
  if (d.indices.empty()) {
    ShapeData f = fallback("triangle mesh without valid triangles");
    return f;
  }
  // The interface keeps raw pointers into both arrays, so they must be complete here and must not
  // grow later. Moving ShapeData keeps those buffers in place.
  d.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
      int(d.indices.size() / 3), d.indices.data(), int(3 * sizeof(int)), int(vertices.size()), d.vertices.data(),
      int(3 * sizeof(btScalar)));
  d.shape = std::make_unique<btBvhTriangleMeshShape>(d.meshInterface.get(), true, true);
  return d;
}

}  // namespace

ShapeData buildShape(const ColliderDesc& desc, bool onBody) {
  switch (desc.type) {
    case ShapeType::Box: {
      Vec3 s = desc.size;
      if (!isFinite(s) || s.x <= 0 || s.y <= 0 || s.z <= 0) {
        warn("box collider: size must be positive and finite, used 1 m");
        s = Vec3::one();
      }
      return box(s);
    }
    case ShapeType::Sphere:
      return sphere(checkedPositive(desc.radius, 0.5f, "sphere collider radius"));
    case ShapeType::Capsule: {
      const float r = checkedPositive(desc.radius, 0.5f, "capsule collider radius");
      // Heights from 0 up to the diameter pass here and are handled in capsule(). Only negative or
      // non-finite ones are replaced, by the diameter.
      const float h = checkedAtLeast(desc.height, 0.0f, 2.0f * r, "capsule collider height");
      return capsule(r, h, desc.axis);
    }
    case ShapeType::ConvexHull:
      return hull(desc.points);
    case ShapeType::TriangleMesh:
      // Bullet's BVH mesh shape is for non-moving objects only. The hull ignores the indices, so
      // vertices that no triangle uses also shape it.
      return onBody ? hull(desc.points) : mesh(desc.points, desc.indices);
  }
  return fallback("unknown shape type");
}

}  // namespace zuvo::physics::detail
