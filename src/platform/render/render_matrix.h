#pragma once
// Column-major 4x4 float matrices and axis-aligned boxes: the plain form in
// which the renderer takes world transforms and bounds. Lengths in metres,
// left-handed (x right, y up, z forward). All operations are a few dozen flops.
#include <array>

#include "platform/math/vector.h"

namespace zuvo::render {

// m[column * 4 + row]; m[12..14] hold the translation (same layout as GLM and GL).
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 identity() { return {}; }
  // Translation * rotation * scale.
  static Matrix4 trs(Vec3 position, Quat rotation, Vec3 scale = Vec3::one());
  static Matrix4 fromArray(const float values[16]);

  Matrix4 operator*(const Matrix4& o) const;
  Vec3 transformPoint(Vec3 p) const;      // w = 1
  Vec3 transformDirection(Vec3 d) const;  // w = 0, no normalisation
  // Full projective transform with the divide by w (w near 0 gives zero).
  Vec3 transformPerspective(Vec3 p) const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
  // General inverse; a singular matrix gives the identity.
  Matrix4 inverse() const;
  float operator()(int row, int col) const { return m[col * 4 + row]; }
};

// Axis-aligned box by centre and half sizes.
struct Bounds {
  Vec3 center;
  Vec3 extents;
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

// Determinant of the upper 3x3 part; negative for a mirroring transform.
float determinant3x3(const Matrix4& m);

// The world box enclosing a local box moved by `world` (exact for the 8 corners).
Bounds transformBounds(const Bounds& local, const Matrix4& world);

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace zuvo::render
