/*
 * Builds triangles that face a given camera: a quad for each particle and a ribbon along a line's
 * points. Both functions append to the mesh, adding positions, normals, uvs and colours in step
 * and offsetting indices by the vertices already there, so calls can share one mesh. The shape
 * fits the camera it was built for and must be rebuilt when that view changes.
 */
#include "platform/render/camera_facing_geometry.h"

#include <cmath>
#include <numbers>

namespace zuvo::render {
namespace {

Vec3 safeNormalized(Vec3 v, Vec3 fallback) {
  const float len = v.magnitude();
  return len > 1e-9f ? v / len : fallback;
}

Color lerpColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Quads lie parallel to the view plane rather than turning towards the camera's position, so one
// normal serves them all.
void appendParticleQuads(std::span<const BillboardParticle> particles, const CameraView& cam, MeshData& out) {
  out.positions.reserve(out.positions.size() + particles.size() * 4);
  const Vec3 facing = -cam.forward;
  for (const BillboardParticle& p : particles) {
    const float h = p.size * 0.5f;
    // Positive angles turn counter-clockwise on screen: at 90 degrees the quad's right side points
    // along camera up.
    const float rad = p.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Camera right and up turned by the rotation; up x right faces the camera.
    const Vec3 a = (cam.right * c + cam.up * s) * h;
    const Vec3 b = (cam.up * c - cam.right * s) * h;
    const uint32_t base = static_cast<uint32_t>(out.positions.size());
    // Bottom left, top left, top right, bottom right: clockwise as the camera sees it, and the uvs
    // follow the same order.
    const Vec3 corners[4] = {p.position - a - b, p.position - a + b, p.position + a + b, p.position + a - b};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
      out.positions.push_back(corners[i]);
      out.normals.push_back(facing);
      out.uvs.push_back(uvs[i]);
      out.colors.push_back(p.color);
    }
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void appendLineRibbon(const LineStrip& line, const CameraView& cam, MeshData& out) {
  const auto& pts = line.points;
  const size_t n = pts.size();
  // A single point has no direction, and the division by n - 1 below needs two.
  if (n < 2) return;
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).magnitude();
  const float total = along.back();

  const uint32_t base = static_cast<uint32_t>(out.positions.size());
  for (size_t i = 0; i < n; ++i) {
    // Colour and width follow distance, not point count: points at 0, 1 and 4 get t = 0, 0.25 and
    // 1. If all points coincide, the index is used instead.
    const float t = total > 1e-9f ? along[i] / total : static_cast<float>(i) / (n - 1);
    // Inner points take the direction between both neighbours, so adjoining segments share two
    // vertices and leave no gap; end points use their one segment.
    const Vec3 prev = pts[i == 0 ? 0 : i - 1], next = pts[i + 1 < n ? i + 1 : n - 1];
    const Vec3 tangent = safeNormalized(next - prev, cam.right);
    const Vec3 toCamera = cam.orthographic ? -cam.forward : safeNormalized(cam.position - pts[i], -cam.forward);
    // toCamera x tangent: with the ribbon running "up" and this as "right", the face looks at the camera.
    const Vec3 side = safeNormalized(Cross(toCamera, tangent), cam.up);
    // Widths are full widths, halved because the ribbon extends to both sides of the point.
    const float halfWidth = (line.startWidth + (line.endWidth - line.startWidth) * t) * 0.5f;
    const Color color = lerpColor(line.startColor, line.endColor, t);
    out.positions.push_back(pts[i] - side * halfWidth);
    out.positions.push_back(pts[i] + side * halfWidth);
    for (int k = 0; k < 2; ++k) {
      out.normals.push_back(toCamera);
      out.colors.push_back(color);
    }
    out.uvs.push_back({t, 0});
    out.uvs.push_back({t, 1});
  }
  // Joins each pair of neighbouring points with two triangles: 3 points give 6 vertices and 12
  // indices.
  for (uint32_t i = 0; i + 1 < n; ++i) {
    const uint32_t l0 = base + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    out.indices.insert(out.indices.end(), {l0, l1, r1, l0, r1, r0});
  }
}

}  // namespace zuvo::render
