/*
 * Sets up bodies, colliders and wheels directly in a PhysicsWorld, with no engine objects around
 * them. The builders hand back ids, a test advances the world with stepFor(), and the remaining
 * helpers read contacts or motion out of it. Forward is +z and the static grounds have their
 * surface at y = 0, so heights in a test can be read as heights above ground.
 */
#pragma once
// Small scene builders shared by the physics tests: grounds, boxes, a four-wheeled car.
#include <array>
#include <cmath>
#include <vector>

#include "platform/physics/physics_world.h"

namespace zuvo::physics::test {

// Dividing by the length lets the axis have any length except zero. For 90 degrees about {0, 2, 0}
// the half angle is 0.785, s is 0.7071 / 2 = 0.3536, and the result is (0, 0.7071, 0, 0.7071).
inline Quat axisAngle(Vec3 axis, float degrees) {
  const float len = axis.magnitude();
  const float half = degrees * 3.14159265f / 360.0f;
  const float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// A static box whose top face is at y = 0.
inline ColliderId addGroundBox(PhysicsWorld& w, float size = 200.0f, int layer = 0) {
  ColliderDesc d = ColliderDesc::box({size, 1.0f, size});
  d.position = {0, -0.5f, 0};
  d.layer = layer;
  return w.createCollider(d);
}

// A static triangle grid at y = 0 centred on the origin, front faces up.
inline ColliderDesc groundMeshDesc(float size, int cells) {
  std::vector<Vec3> v;
  std::vector<uint32_t> idx;
  // A grid has one more vertex than cells along a side: size 200 with 20 cells gives a step of 10,
  // 21 * 21 = 441 vertices and 800 triangles. cells must be at least 1.
  const float step = size / float(cells), half = size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) v.push_back({-half + float(x) * step, 0, -half + float(z) * step});
  // Vertices are stored row by row along x, so with 20 cells at(1, 2) is 2 * 21 + 1 = 43.
  auto at = [&](int x, int z) { return uint32_t(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // Both triangles are wound so that the cross product of their edges points to +y. Swapping
      // two corners would turn the front face down.
      idx.insert(idx.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
      idx.insert(idx.end(), {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
    }
  return ColliderDesc::triangleMesh(std::move(v), std::move(idx));
}

inline ColliderId addGroundMesh(PhysicsWorld& w, float size = 200.0f, int cells = 20) {
  return w.createCollider(groundMeshDesc(size, cells));
}

struct BoxBody {
  BodyId body;
  ColliderId collider;
};

inline BoxBody addBox(PhysicsWorld& w, Vec3 position, Vec3 size = {1, 1, 1}, float mass = 1.0f,
                      bool kinematic = false) {
  BodyDesc bd;
  bd.position = position;
  bd.mass = mass;
  bd.kinematic = kinematic;
  // The body comes first because the collider is attached by its id.
  const BodyId b = w.createBody(bd);
  return {b, w.createCollider(ColliderDesc::box(size), b)};
}

inline void stepFor(PhysicsWorld& w, float seconds) {
  // Rounds instead of cutting off, as a float quotient such as 49.999 would otherwise lose a step.
  const int steps = int(std::lround(seconds / w.stepLength()));
  for (int i = 0; i < steps; ++i) w.step();
}

// The record of the step just run for the pair, or null.
inline const ContactRecord* findRecord(const PhysicsWorld& w, ColliderId a, ColliderId b) {
  // Either collider may be stored as A, so both orders are compared. The pointer leads into the
  // world's records and should not be kept across a step.
  for (const ContactRecord& r : w.contacts())
    if ((r.colliderA == a && r.colliderB == b) || (r.colliderA == b && r.colliderB == a)) return &r;
  return nullptr;
}

// Counts instead of stopping at the first match, so a test can notice a pair that is recorded
// twice.
inline int countRecords(const PhysicsWorld& w, ColliderId a, ColliderId b) {
  int n = 0;
  for (const ContactRecord& r : w.contacts())
    if ((r.colliderA == a && r.colliderB == b) || (r.colliderA == b && r.colliderB == a)) ++n;
  return n;
}

// A 1200 kg car: chassis box 1.8 x 0.6 x 4, wheels 0 FL, 1 FR, 2 RL, 3 RR.
struct Car {
  BodyId body;
  ColliderId chassis;
  std::array<WheelId, 4> wheels;
};

inline WheelSettings carWheel(Vec3 centre) {
  WheelSettings s;
  s.centre = centre;
  s.radius = 0.35f;
  s.suspensionDistance = 0.3f;
  // A quarter of the car's weight, about 2943, presses this spring by 2943 / 35000 = 0.084, well
  // inside the 0.3 of travel.
  s.spring = 35000.0f;
  s.damper = 4500.0f;
  s.targetPosition = 0.5f;
  return s;
}

inline Car addCar(PhysicsWorld& w, Vec3 position, Quat rotation = {}) {
  BodyDesc bd;
  bd.position = position;
  bd.rotation = rotation;
  bd.mass = 1200.0f;
  Car car;
  car.body = w.createBody(bd);
  car.chassis = w.createCollider(ColliderDesc::box({1.8f, 0.6f, 4.0f}), car.body);
  w.setCentreOfMass(car.body, {0, -0.25f, 0});
  const float x = 0.85f, y = -0.25f, z = 1.4f;
  // The order sets the wheel indices: -x is left and +z is front, so the first two are the front
  // pair.
  car.wheels = {w.createWheel(car.body, carWheel({-x, y, z})), w.createWheel(car.body, carWheel({x, y, z})),
                w.createWheel(car.body, carWheel({-x, y, -z})), w.createWheel(car.body, carWheel({x, y, -z}))};
  return car;
}

inline Vec3 forwardOf(const PhysicsWorld& w, BodyId b) { return w.bodyRotation(b) * Vec3::forward(); }
// Signed, so reversing gives a negative value, and sideways sliding adds nothing: facing +x with
// velocity (3, 0, 4) gives 3.
inline float forwardSpeed(const PhysicsWorld& w, BodyId b) { return Dot(w.velocity(b), forwardOf(w, b)); }

}  // namespace zuvo::physics::test
