/*
 * Keeps the vertex arrays and index list of a mesh consistent while meshes are joined, shaded,
 * measured and checked. append() fills in missing attributes so the arrays stay parallel, while
 * recomputeNormals() rebuilds normals from the triangles alone. Only validate() reports bad data;
 * the other methods work with what they get.
 */
#include "platform/render/mesh_data.h"

#include <cmath>
#include <limits>

namespace zuvo::render {

void MeshData::clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
}

void MeshData::recomputeNormals() {
  normals.assign(positions.size(), Vec3{});
  const size_t n = positions.size();
  // Stepping while t + 2 is in range skips an incomplete triangle at the end.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= n || b >= n || c >= n) continue;
    // The cross product is left unnormalised: its length is twice the triangle's area, so large
    // faces pull a shared vertex's normal harder than small ones.
    const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& v : normals) {
    const float len = v.magnitude();
    // Unused vertices, and those whose faces cancel out or have no area, would divide by about
    // zero, so they point up.
    v = len > 1e-12f ? v / len : Vec3::up();
  }
}

Bounds MeshData::computeBounds() const {
  if (positions.empty()) return {};
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::max()};
  // Starting with lo at the largest float and hi at its negative lets the first point replace
  // both.
  Vec3 hi = -lo;
  for (const Vec3& p : positions)
    for (int i = 0; i < 3; ++i) {
      // fmin and fmax return the other operand when one is NaN, so a NaN coordinate does not
      // spread into the box.
      lo[i] = std::fmin(lo[i], p[i]);
      hi[i] = std::fmax(hi[i], p[i]);
    }
  return Bounds::fromMinMax(lo, hi);
}

void MeshData::append(const MeshData& other, const Matrix4& transform, Color tint) {
  // Taken before any vertex is added; it is the offset for the appended indices.
  const uint32_t base = static_cast<uint32_t>(positions.size());
  const size_t n = other.positions.size();
  // Pad this mesh's optional arrays so they stay parallel to the positions.
  const bool wantColors = !colors.empty() || !other.colors.empty() || !(tint == Color::white());
  if (wantColors && colors.size() < base) colors.resize(base, Color::white());
  if (normals.size() < base) normals.resize(base, Vec3::up());
  if (uvs.size() < base) uvs.resize(base, Vec2{});

  // With x stretched by 2, the normal (1, 1, 0) becomes (0.5, 1, 0) before normalising, which
  // keeps it perpendicular to the stretched surface.
  const Matrix4 normalMatrix = transform.inverse();  // used transposed below
  for (size_t i = 0; i < n; ++i) {
    positions.push_back(transform.transformPoint(other.positions[i]));
    Vec3 nrm = i < other.normals.size() ? other.normals[i] : Vec3::up();
    const auto& im = normalMatrix.m;
    // Multiply by the transpose of the inverse: rows of the inverse become columns.
    Vec3 moved{im[0] * nrm.x + im[1] * nrm.y + im[2] * nrm.z, im[4] * nrm.x + im[5] * nrm.y + im[6] * nrm.z,
               im[8] * nrm.x + im[9] * nrm.y + im[10] * nrm.z};
    const float len = moved.magnitude();
    normals.push_back(len > 1e-12f ? moved / len : Vec3::up());
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2{});
    if (wantColors) colors.push_back(i < other.colors.size() ? other.colors[i] : tint);
  }
  // A mirroring transform (negative determinant) turns the winding inside out; swap it back.
  const bool mirrored = determinant3x3(transform) < 0;
  indices.reserve(indices.size() + other.indices.size());
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    // With base 4, triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when mirrored.
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
  }
}

std::string MeshData::validate() const {
  const size_t n = positions.size();
  if (indices.size() % 3 != 0) return "index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  if (!normals.empty() && normals.size() != n) return "normal count differs from vertex count";
  if (!uvs.empty() && uvs.size() != n) return "uv count differs from vertex count";
  if (!colors.empty() && colors.size() != n) return "colour count differs from vertex count";
  for (uint32_t idx : indices)
    if (idx >= n) return "index " + std::to_string(idx) + " out of range (" + std::to_string(n) + " vertices)";
  for (const Vec3& p : positions)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return "non-finite position";
  return {};
}

}  // namespace zuvo::render
