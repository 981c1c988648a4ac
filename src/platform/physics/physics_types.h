#pragma once
// Value types of the physics world: descriptions of bodies and colliders,
// contact records, query filters and hits. Units: metres, seconds, kilograms,
// newtons; angles in degrees unless a name says radians. All plain values.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/vector.h"
#include "platform/physics/physics_ids.h"

namespace zuvo::physics {

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Queries skip layer 2 unless asked to include it.
constexpr uint32_t kDefaultQueryMask = ~(1u << 2);
constexpr float kDefaultStepLength = 0.02f;
// A manifold point at this distance or closer counts as touching.
constexpr float kTouchDistance = 0.01f;

enum class ForceMode : uint8_t {
  Force,           // newtons, integrated over the next step: dv = F / m * dt
  Acceleration,    // m/s^2 over the next step, mass ignored: dv = a * dt
  Impulse,         // newton-seconds, now: dv = J / m
  VelocityChange,  // m/s, now, mass ignored
};

enum class TriggerRule : uint8_t { Hit, Ignore };
enum class Axis : uint8_t { X, Y, Z };
enum class ShapeType : uint8_t { Box, Sphere, Capsule, ConvexHull, TriangleMesh };

// Bit set of world axes, for freezing position or rotation.
using AxisMask = uint8_t;
constexpr AxisMask kAxisNone = 0, kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisAll = 7;

struct BodyDesc {
  Vec3 position;       // world pose of the body's origin (the object it belongs to)
  Quat rotation;
  float mass = 1.0f;   // kg, > 0
  float drag = 0.0f;   // 1/s: v *= max(0, 1 - drag * dt) every step
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool kinematic = false;
  bool continuousCollision = false;
  int layer = 0;       // 0..31, used for the body's contacts, triggers and wheels
  uint64_t userData = 0;
};

// A collider's shape and settings. With a body its pose is relative to the
// body's origin; without one the collider is static and the pose is world.
struct ColliderDesc {
  ShapeType type = ShapeType::Box;
  Vec3 size{1, 1, 1};            // box: full edge lengths
  float radius = 0.5f;           // sphere, capsule
  float height = 2.0f;           // capsule: total length, caps included
  Axis axis = Axis::Y;           // capsule
  std::vector<Vec3> points;      // convex hull points, or mesh vertices
  std::vector<uint32_t> indices; // mesh: three per triangle, front face (v1-v0)x(v2-v0)
  Vec3 position;
  Quat rotation;
  bool trigger = false;
  bool enabled = true;
  float friction = 0.6f;         // pairs use the mean of both colliders
  float bounce = 0.0f;           // likewise
  int layer = 0;                 // 0..31, used by queries (and by static colliders' pairs)
  uint64_t userData = 0;

  static ColliderDesc box(Vec3 size);
  static ColliderDesc sphere(float radius);
  static ColliderDesc capsule(float radius, float height, Axis axis = Axis::Y);
  // Any point cloud; the hull is built around it.
  static ColliderDesc convexHull(std::vector<Vec3> points);
  // Static meshes keep their triangles (BVH); on a body the vertices form a convex hull.
  static ColliderDesc triangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
};

inline ColliderDesc ColliderDesc::box(Vec3 s) {
  ColliderDesc d;
  d.type = ShapeType::Box;
  d.size = s;
  return d;
}
inline ColliderDesc ColliderDesc::sphere(float r) {
  ColliderDesc d;
  d.type = ShapeType::Sphere;
  d.radius = r;
  return d;
}
inline ColliderDesc ColliderDesc::capsule(float r, float h, Axis a) {
  ColliderDesc d;
  d.type = ShapeType::Capsule;
  d.radius = r;
  d.height = h;
  d.axis = a;
  return d;
}
inline ColliderDesc ColliderDesc::convexHull(std::vector<Vec3> pts) {
  ColliderDesc d;
  d.type = ShapeType::ConvexHull;
  d.points = std::move(pts);
  return d;
}
inline ColliderDesc ColliderDesc::triangleMesh(std::vector<Vec3> v, std::vector<uint32_t> i) {
  ColliderDesc d;
  d.type = ShapeType::TriangleMesh;
  d.points = std::move(v);
  d.indices = std::move(i);
  return d;
}

struct Aabb {
  Vec3 min, max;
  Vec3 centre() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

// A force and torque applied every step, until changed.
struct ConstantForce {
  Vec3 force;           // world, newtons
  Vec3 relativeForce;   // body axes
  Vec3 torque;          // world, newton-metres
  Vec3 relativeTorque;  // body axes
};

struct ContactPoint {
  Vec3 point;            // midpoint of the two witness points
  Vec3 normal;           // unit, pointing toward collider A (the receiver)
  float separation = 0;  // negative when penetrating
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// One touching collider pair in one step. Records are delivered to both sides:
// `orientedFor(self)` gives the view of either collider. The ids may already be
// stale (an exit after removal); the user data lets the caller route anyway.
struct ContactRecord {
  static constexpr int kMaxPoints = 4;

  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;
  ColliderId colliderA, colliderB;
  BodyId bodyA, bodyB;                 // null for static colliders
  uint64_t colliderUserDataA = 0, colliderUserDataB = 0;
  uint64_t bodyUserDataA = 0, bodyUserDataB = 0;
  Vec3 relativeVelocity;               // velocity of A's body minus B's, taken before the step
  int pointCount = 0;                  // no points for triggers and exits
  std::array<ContactPoint, kMaxPoints> points{};

  // The same record with the sides swapped (normals and velocity negated).
  ContactRecord flipped() const {
    ContactRecord r = *this;
    std::swap(r.colliderA, r.colliderB);
    std::swap(r.bodyA, r.bodyB);
    std::swap(r.colliderUserDataA, r.colliderUserDataB);
    std::swap(r.bodyUserDataA, r.bodyUserDataB);
    r.relativeVelocity = -relativeVelocity;
    for (int i = 0; i < pointCount; ++i) r.points[i].normal = -points[i].normal;
    return r;
  }
  // The record as seen by `self` (placed on side A); unchanged if self is not side B.
  ContactRecord orientedFor(ColliderId self) const { return colliderB == self ? flipped() : *this; }
};

struct QueryFilter {
  uint32_t layerMask = kDefaultQueryMask;
  TriggerRule triggers = TriggerRule::Hit;
};

struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  ColliderId collider;
  BodyId body;          // null for static colliders
  int layer = 0;        // the collider's layer
  uint64_t userData = 0;      // the collider's
  uint64_t bodyUserData = 0;  // the body's, 0 without one
};

struct OverlapHit {
  ColliderId collider;
  BodyId body;
  int layer = 0;
  uint64_t userData = 0;
  uint64_t bodyUserData = 0;
};

// Turns down single colliders of an any-hit query: a plain function with a
// context pointer, so a query with one allocates nothing.
struct OverlapVeto {
  bool (*rejects)(const OverlapHit& hit, const void* context) = nullptr;
  const void* context = nullptr;
};

struct DebugLine {
  Vec3 from, to;
  Color color;
};

}  // namespace zuvo::physics
