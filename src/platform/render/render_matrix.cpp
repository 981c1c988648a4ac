/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors, so in a * b the matrix
 * b acts first. Points go through transformPoint(), which the perspective and bounds functions
 * build on; directions skip the translation. Where a division would be by almost zero, a fixed
 * value is returned instead.
 */
#include "platform/render/render_matrix.h"

#include <cmath>
#include <cstring>

namespace zuvo::render {

// Each line of the initialiser is one column: a rotated axis times its scale, then the
// translation. q must have unit length, as nothing is normalised here. Example: 90 degrees around
// y (y = w = 0.7071) with scale 1 gives the first column (0, 0, -1), so +x turns to -z.
Matrix4 Matrix4::trs(Vec3 t, Quat q, Vec3 s) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4 r;
  r.m = {(1 - 2 * (y * y + z * z)) * s.x, (2 * (x * y + z * w)) * s.x, (2 * (x * z - y * w)) * s.x, 0,
         (2 * (x * y - z * w)) * s.y, (1 - 2 * (x * x + z * z)) * s.y, (2 * (y * z + x * w)) * s.y, 0,
         (2 * (x * z + y * w)) * s.z, (2 * (y * z - x * w)) * s.z, (1 - 2 * (x * x + y * y)) * s.z, 0,
         t.x, t.y, t.z, 1};
  return r;
}

// The 16 values are copied unchanged, so they must already be column-major, with the translation
// at 12 to 14.
Matrix4 Matrix4::fromArray(const float values[16]) {
  Matrix4 r;
  std::memcpy(r.m.data(), values, sizeof(float) * 16);
  return r;
}

// Entry (row, c) is row of this matrix times column c of o. The sum goes into a separate result,
// so both operands may be the same object.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

Vec3 Matrix4::transformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Matrix4::transformDirection(Vec3 d) const {
  return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
          m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Vec3 Matrix4::transformPerspective(Vec3 p) const {
  const Vec3 v = transformPoint(p);
  const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  if (std::fabs(w) < 1e-12f) return {};
  return v / w;
}

Matrix4 Matrix4::inverse() const {
  // Cofactor expansion (same scheme as the classic MESA gluInvertMatrix).
  const auto& a = m;
  // Collects the adjugate (the transposed cofactors); dividing it by the determinant gives the
  // inverse.
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column of a, reusing four cofactors already computed.
  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The limit is absolute, not relative to the scale: a uniform scale of 1e-9 has determinant
  // 1e-27 and is inverted, while 1e-11 has 1e-33 and gives the identity. The isfinite test also
  // catches NaN, for which the comparison is false.
  if (std::fabs(det) < 1e-30f || !std::isfinite(det)) return identity();
  Matrix4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

// Expands along row 0. Two mirrored axes cancel: scale (-1, 1, 1) gives -1, but (-1, -1, 1) gives
// 1.
float determinant3x3(const Matrix4& w) {
  return w(0, 0) * (w(1, 1) * w(2, 2) - w(1, 2) * w(2, 1)) - w(0, 1) * (w(1, 0) * w(2, 2) - w(1, 2) * w(2, 0)) +
         w(0, 2) * (w(1, 0) * w(2, 1) - w(1, 1) * w(2, 0));
}

// w must be affine, because its bottom row is not read.
Bounds transformBounds(const Bounds& local, const Matrix4& w) {
  // Arvo's method: the world half size is |M3x3| * local half size.
  const Vec3 c = w.transformPoint(local.center);
  const Vec3 e = local.extents;
  // Absolute values pick the farthest corner along each world axis. Half sizes (2, 1, 1) turned 45
  // degrees around y give x = 0.7071 * 2 + 0.7071 * 1 = 2.12.
  Vec3 ext;
  for (int row = 0; row < 3; ++row)
    ext[row] = std::fabs(w(row, 0)) * e.x + std::fabs(w(row, 1)) * e.y + std::fabs(w(row, 2)) * e.z;
  return {c, ext};
}

}  // namespace zuvo::render
