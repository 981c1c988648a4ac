#include "platform/navigation/nav_collider_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/object_pose.h"
#include "platform/physics/sphere_collider.h"

namespace zuvo::nav {
namespace {

constexpr int kSegments = 12;      // around the axis of a sphere or capsule
constexpr int kCapRings = 3;       // rings between a pole and the equator
constexpr float kPi = 3.14159265358979f;

// Where the collider's shape sits in the world, and its scale.
struct ShapeFrame {
  Pose pose;   // shape centre and rotation
  Vec3 scale;  // absolute lossy scale
};

ShapeFrame frameOf(const Collider& c, Vec3 center) {
  const ScaledPose object = worldPoseOf(c.transform());
  return {offsetPose(object, center), object.scale};
}

void addQuad(Geometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, bool walkable) {
  g.addTriangle(a, b, c, walkable);
  g.addTriangle(a, c, d, walkable);
}

// A box of half extents `h` around the frame's centre, faces outward.
void addBox(Geometry& g, const Pose& at, Vec3 h, bool walkable) {
  auto p = [&](float sx, float sy, float sz) { return at.position + at.rotation * Vec3{sx * h.x, sy * h.y, sz * h.z}; };
  // Each quad runs so that (v1 - v0) x (v2 - v0) points out of the box.
  addQuad(g, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), walkable);      // top
  addQuad(g, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), walkable);  // bottom
  addQuad(g, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), walkable);      // +x
  addQuad(g, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), walkable);  // -x
  addQuad(g, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), walkable);      // +z
  addQuad(g, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), walkable);  // -z
}

// A capsule along the local y axis of `axis` (a sphere when halfLength is 0):
// `halfLength` is half the straight part between the caps' centres.
void addCapsule(Geometry& g, const Pose& at, Quat axis, float radius, float halfLength, bool walkable) {
  const Quat turn = at.rotation * axis;
  auto world = [&](Vec3 local) { return at.position + turn * local; };
  // Rings from the bottom cap's first ring to the top cap's last one.
  struct Ring {
    float y, r;
  };
  std::vector<Ring> rings;
  for (int i = 1; i <= kCapRings; ++i) {  // bottom cap, up to the equator
    const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / kCapRings;
    rings.push_back({-halfLength + radius * std::sin(a), radius * std::cos(a)});
  }
  // Top cap, from the equator; a sphere shares one equator ring.
  for (int i = halfLength > 0 ? 0 : 1; i < kCapRings; ++i) {
    const float a = kPi / 2 * static_cast<float>(i) / kCapRings;
    rings.push_back({halfLength + radius * std::sin(a), radius * std::cos(a)});
  }
  auto point = [&](const Ring& ring, int segment) {
    const float a = 2 * kPi * static_cast<float>(segment % kSegments) / kSegments;
    return world({ring.r * std::cos(a), ring.y, ring.r * std::sin(a)});
  };
  const Vec3 bottom = world({0, -halfLength - radius, 0}), top = world({0, halfLength + radius, 0});
  for (int s = 0; s < kSegments; ++s) {
    g.addTriangle(bottom, point(rings.front(), s), point(rings.front(), s + 1), walkable);
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
      const Vec3 a = point(rings[k], s), b = point(rings[k], s + 1);
      const Vec3 c = point(rings[k + 1], s + 1), d = point(rings[k + 1], s);
      g.addTriangle(a, d, b, walkable);
      g.addTriangle(b, d, c, walkable);
    }
    g.addTriangle(top, point(rings.back(), s + 1), point(rings.back(), s), walkable);
  }
}

Quat capsuleAxis(CapsuleDirection d) {
  switch (d) {
    case CapsuleDirection::X: return FromToRotation(Vec3::up(), Vec3::right());
    case CapsuleDirection::Z: return FromToRotation(Vec3::up(), Vec3::forward());
    default: return Quat::identity();
  }
}

bool addMesh(Geometry& g, const MeshCollider& m, bool walkable) {
  const std::vector<Vec3>& v = m.vertices();
  const std::vector<uint32_t>& idx = m.indices();
  if (v.empty()) return false;
  const ShapeFrame f = frameOf(m, {});
  auto world = [&](Vec3 local) { return f.pose.position + f.pose.rotation * Scale(f.scale, local); };
  if (idx.size() < 3) {
    Vec3 lo = v.front(), hi = v.front();
    for (Vec3 p : v)
      for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], p[i]);
        hi[i] = std::max(hi[i], p[i]);
      }
    const Vec3 centre = world((lo + hi) * 0.5f);
    addBox(g, {centre, f.pose.rotation}, Scale(f.scale, (hi - lo) * 0.5f), walkable);
    return true;
  }
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
    g.addTriangle(world(v[idx[i]]), world(v[idx[i + 1]]), world(v[idx[i + 2]]), walkable);
  }
  return true;
}

}  // namespace

bool appendColliderTriangles(const Collider& collider, bool walkable, Geometry& out) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    const ShapeFrame f = frameOf(*box, box->center());
    const Vec3 half = Scale(box->size(), f.scale) * 0.5f;
    if (half.x <= 0 || half.y <= 0 || half.z <= 0) return false;
    addBox(out, f.pose, half, walkable);
    return true;
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    const ShapeFrame f = frameOf(*sphere, sphere->center());
    const float r = sphere->radius() * std::max({f.scale.x, f.scale.y, f.scale.z});
    if (r <= 0) return false;
    addCapsule(out, f.pose, Quat::identity(), r, 0, walkable);
    return true;
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const ShapeFrame f = frameOf(*capsule, capsule->center());
    const Vec3 s = f.scale;
    float r = 0, length = 0;
    switch (capsule->direction()) {
      case CapsuleDirection::X: r = capsule->radius() * std::max(s.y, s.z), length = capsule->height() * s.x; break;
      case CapsuleDirection::Z: r = capsule->radius() * std::max(s.x, s.y), length = capsule->height() * s.z; break;
      default: r = capsule->radius() * std::max(s.x, s.z), length = capsule->height() * s.y; break;
    }
    if (r <= 0) return false;
    addCapsule(out, f.pose, capsuleAxis(capsule->direction()), r, std::max(0.0f, length / 2 - r), walkable);
    return true;
  }
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return addMesh(out, *mesh, walkable);
  return false;
}

}  // namespace zuvo::nav
