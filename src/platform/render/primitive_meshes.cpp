/*
 * Builds triangle meshes for the basic shapes as positions, normals, texture coordinates and
 * indices, centred on the origin unless a sprite's pivot moves them. Boxes, quads and the wedge's
 * rectangular faces go through addQuad(); the round shapes go through addLatLongGrid() with an
 * offset, radius and normal height per row, and addCap() closes the cylinder. The helpers append
 * to the mesh and number their indices after the vertices already there, so one mesh can be put
 * together from several calls. Triangles wind clockwise as seen from outside.
 */
#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec3 normalized(Vec3 v) {
  const float len = v.magnitude();
  return len > 1e-12f ? v / len : Vec3::up();
}

uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// A flat quad centred at c spanning +-halfA and +-halfB. The outward normal
// is halfB x halfA, so pass halfA = "right" and halfB = "up" as seen from outside.
void addQuad(MeshData& m, Vec3 c, Vec3 halfA, Vec3 halfB) {
  // With halfA along +x and halfB along +y this gives -z, the side quad() faces.
  const Vec3 n = normalized(Cross(halfB, halfA));
  const uint32_t i0 = addVertex(m, c - halfA - halfB, n, {0, 0});
  const uint32_t i1 = addVertex(m, c - halfA + halfB, n, {0, 1});
  const uint32_t i2 = addVertex(m, c + halfA + halfB, n, {1, 1});
  const uint32_t i3 = addVertex(m, c + halfA - halfB, n, {1, 0});
  m.indices.insert(m.indices.end(), {i0, i1, i2, i0, i2, i3});
}

// A latitude/longitude grid: rows bottom to top, columns by longitude (0 at +z,
// growing towards +x). Quads between rows wind so that the outside is front.
// Rows collapsed to a point (poles) skip their degenerate triangle.
void addLatLongGrid(MeshData& m, int columns, int rows, const std::vector<Vec3>& rowOffsets,
                    const std::vector<float>& rowRadius, const std::vector<float>& rowNormalY,
                    const std::vector<float>& rowV) {
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  for (int r = 0; r < rows; ++r) {
    const float ny = rowNormalY[r];
    // The horizontal share of a unit normal whose height is ny: 0.6 gives 0.8. The max() keeps
    // rounding from putting a negative number under the root.
    const float nh = std::sqrt(std::max(0.0f, 1 - ny * ny));
    // The <= adds one vertex past the last column, at the first one's position but with u = 1, so
    // the texture does not run backwards across the seam.
    for (int c = 0; c <= columns; ++c) {
      const float u = static_cast<float>(c) / columns;
      const float phi = u * 2 * kPi;
      const Vec3 dir{std::sin(phi), 0, std::cos(phi)};
      addVertex(m, rowOffsets[r] + dir * rowRadius[r], normalized(Vec3{dir.x * nh, ny, dir.z * nh}),
                {u, rowV[r]});
    }
  }
  const uint32_t stride = static_cast<uint32_t>(columns + 1);
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // With 4 columns a row holds 5 vertices; row 1, column 2 then joins 7 and 8 to 12 and 13
      // above, counted from base.
      const uint32_t lowJ = base + r * stride + c, lowJ1 = lowJ + 1;
      const uint32_t highJ = lowJ + stride, highJ1 = highJ + 1;
      // Outside viewer's right is decreasing longitude: p0 = (low, j+1),
      // p1 = (high, j+1), p2 = (high, j), p3 = (low, j).
      if (rowRadius[r + 1] > 1e-7f) m.indices.insert(m.indices.end(), {lowJ1, highJ1, highJ});
      if (rowRadius[r] > 1e-7f) m.indices.insert(m.indices.end(), {lowJ1, highJ, lowJ});
    }
}

// A flat disc cap at height y facing up (+1) or down (-1).
void addCap(MeshData& m, float radius, float y, float facing, int segments) {
  const Vec3 n{0, facing, 0};
  const uint32_t centre = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (int c = 0; c <= segments; ++c) {
    const float phi = static_cast<float>(c) / segments * 2 * kPi;
    const float s = std::sin(phi), co = std::cos(phi);
    addVertex(m, {s * radius, y, co * radius}, n, {0.5f + 0.5f * s, 0.5f + 0.5f * co});
  }
  for (int c = 0; c < segments; ++c) {
    const uint32_t a = first + c, b = first + c + 1;
    // Longitude grows from +z to +x, so centre, a, b faces up; the lower cap swaps the last two to
    // face down.
    if (facing > 0)
      m.indices.insert(m.indices.end(), {centre, a, b});
    else
      m.indices.insert(m.indices.end(), {centre, b, a});
  }
}

}  // namespace

namespace primitives {

MeshData box(Vec3 size) {
  MeshData m;
  const Vec3 h = size * 0.5f;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // The up direction must not be parallel to n, or the cross product below would be zero; the
    // top and bottom faces therefore use the z axis.
    Vec3 up = std::fabs(n.y) < 0.5f ? Vec3::up() : (n.y > 0 ? Vec3::forward() : Vec3::back());
    const Vec3 right = Cross(n, up);  // up x right == n
    // For a size of (2, 4, 6) the +x face is centred at (1, 0, 0) with half edges (0, 0, 3) and
    // (0, 2, 0).
    addQuad(m, Scale(n, h), Scale(right, h), Scale(up, h));
  }
  return m;
}

MeshData sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  std::vector<Vec3> offsets;
  std::vector<float> radii, ny, v;
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / rings;
    const float theta = -kPi / 2 + t * kPi;
    offsets.push_back({0, std::sin(theta) * radius, 0});
    // Written as exact zeros because the float cosine of a quarter turn is not quite zero, and
    // addLatLongGrid() needs a radius near zero to skip the collapsed triangles.
    radii.push_back(r == 0 || r == rings ? 0.0f : std::cos(theta) * radius);
    ny.push_back(std::sin(theta));
    v.push_back(t);
  }
  MeshData m;
  addLatLongGrid(m, segments, rings + 1, offsets, radii, ny, v);
  return m;
}

MeshData cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  const float hh = height * 0.5f;
  MeshData m;
  addLatLongGrid(m, segments, 2, {{0, -hh, 0}, {0, hh, 0}}, {radius, radius}, {0, 0}, {0, 1});
  addCap(m, radius, hh, 1, segments);
  addCap(m, radius, -hh, -1, segments);
  return m;
}

MeshData capsule(float radius, float height, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  height = std::max(height, 2 * radius);
  // A radius of 0.5 and a height of 2 put the sphere centres at y = -0.5 and 0.5.
  const float half = height * 0.5f - radius;  // centre of each half sphere
  if (half < 1e-6f) return sphere(radius, segments, 2 * rings);  // no middle band left
  std::vector<Vec3> offsets;
  std::vector<float> radii, ny, v;
  // Bottom half sphere from the pole to the equator, then the top one; the
  // band between the two equators is the cylindrical middle.
  for (int part = 0; part < 2; ++part)
    for (int r = 0; r <= rings; ++r) {
      const float t = static_cast<float>(r) / rings;
      // Both halves include their equator row, so the grid's quads between those two rows form the
      // straight wall.
      const float theta = part == 0 ? -kPi / 2 + t * kPi / 2 : t * kPi / 2;
      const float cy = part == 0 ? -half : half;
      const float y = cy + std::sin(theta) * radius;
      offsets.push_back({0, y, 0});
      const bool pole = (part == 0 && r == 0) || (part == 1 && r == rings);
      radii.push_back(pole ? 0.0f : std::cos(theta) * radius);
      ny.push_back(std::sin(theta));
      // v follows height and not angle: at radius 0.5 and height 2 the lower equator, y = -0.5,
      // gets 0.25.
      v.push_back(height > 0 ? (y + height * 0.5f) / height : 0.0f);
    }
  MeshData m;
  addLatLongGrid(m, segments, static_cast<int>(offsets.size()), offsets, radii, ny, v);
  return m;
}

MeshData plane(float width, float depth, int subdivisions) {
  subdivisions = std::max(1, subdivisions);
  MeshData m;
  const int n = subdivisions;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
      addVertex(m, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vec3::up(), {u, v});
    }
  const uint32_t stride = static_cast<uint32_t>(n + 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // right = +x, up-on-face = +z: p0 (i, j), p1 (i, j+1), p2 (i+1, j+1), p3 (i+1, j).
      const uint32_t p0 = j * stride + i, p1 = p0 + stride, p2 = p1 + 1, p3 = p0 + 1;
      m.indices.insert(m.indices.end(), {p0, p1, p2, p0, p2, p3});
    }
  return m;
}

MeshData wedge(Vec3 size) {
  MeshData m;
  const Vec3 h = size * 0.5f;
  addQuad(m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z});  // bottom, normal -y
  addQuad(m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0});   // back, normal +z
  // The slope runs from the low edge at -z to the top edge at +z and so passes through the origin.
  addQuad(m, {0, 0, 0}, {h.x, 0, 0}, {0, h.y, h.z});    // slope, normal (0, z, -y)
  for (float side : {1.0f, -1.0f}) {
    const Vec3 n{side, 0, 0};
    const Vec3 frontBottom{side * h.x, -h.y, -h.z}, backBottom{side * h.x, -h.y, h.z},
        backTop{side * h.x, h.y, h.z};
    const uint32_t a = addVertex(m, frontBottom, n, {0, 0});
    const uint32_t b = addVertex(m, backBottom, n, {1, 0});
    const uint32_t c = addVertex(m, backTop, n, {1, 1});
    // The corners are mirrored between the two sides, so the order must flip to keep each side
    // facing outwards.
    if (side > 0)
      m.indices.insert(m.indices.end(), {a, c, b});
    else
      m.indices.insert(m.indices.end(), {a, b, c});
  }
  return m;
}

MeshData quad(float width, float height) {
  MeshData m;
  addQuad(m, {}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0});
  return m;
}

MeshData sprite(float width, float height, Vec2 pivot, Vec4 uvRect) {
  MeshData m = quad(width, height);
  // A pivot of (0, 0) on a 2 by 1 sprite shifts it by (1, 0.5), which puts its lower left corner
  // on the origin.
  const Vec3 shift{(0.5f - pivot.x) * width, (0.5f - pivot.y) * height, 0};
  for (Vec3& p : m.positions) p += shift;
  // uvRect holds a start and a size: (0.5, 0, 0.5, 1) maps u from 0..1 to 0.5..1.
  for (Vec2& uv : m.uvs) uv = {uvRect.x + uv.x * uvRect.z, uvRect.y + uv.y * uvRect.w};
  return m;
}

MeshData build(PrimitiveShape shape, int segments) {
  segments = std::clamp(segments, 3, 128);
  switch (shape) {
    case PrimitiveShape::Box: return box();
    // From 24 segments come 18 rings; at the minimum of 3, the integer division gives 2.
    case PrimitiveShape::Sphere: return sphere(0.5f, segments, std::max(2, segments * 3 / 4));
    case PrimitiveShape::Cylinder: return cylinder(0.5f, 2.0f, segments);
    case PrimitiveShape::Capsule: return capsule(0.5f, 2.0f, segments, std::max(1, segments / 4));
    case PrimitiveShape::Plane: return plane();
    case PrimitiveShape::Wedge: return wedge();
    case PrimitiveShape::Quad: return quad();
  }
  return box();
}

}  // namespace primitives

// Matches whole names with exact case; on failure out is left as it was.
bool parsePrimitiveShape(std::string_view name, PrimitiveShape& out) {
  static constexpr std::pair<std::string_view, PrimitiveShape> kNames[] = {
      {"box", PrimitiveShape::Box},         {"cube", PrimitiveShape::Box},
      {"sphere", PrimitiveShape::Sphere},   {"cylinder", PrimitiveShape::Cylinder},
      {"capsule", PrimitiveShape::Capsule}, {"plane", PrimitiveShape::Plane},
      {"wedge", PrimitiveShape::Wedge},     {"quad", PrimitiveShape::Quad}};
  for (const auto& [n, s] : kNames)
    if (n == name) {
      out = s;
      return true;
    }
  return false;
}

}  // namespace zuvo::render
