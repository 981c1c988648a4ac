// Particle squares and line ribbons turn their front faces to the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render/camera_facing_geometry.h"

namespace zuvo::render {
namespace {

// Here t is an offset into the index list, a multiple of 3, not a triangle number. The normal is
// not scaled to unit length, which is enough because the callers use only the sign of its dot
// product.
Vec3 faceNormal(const MeshData& m, size_t t) {
  const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
  return Cross(b - a, c - a);
}

// The camera stands off the origin and is turned 25 degrees about y, so geometry built along the
// world axes would fail the checks. A quaternion takes half the angle, hence 360 rather than 180.
CameraView turnedCamera() {
  CameraDesc cam;
  cam.position = {2, 3, -4};
  const float h = 25 * std::numbers::pi_v<float> / 360.0f;
  cam.rotation = {0, std::sin(h), 0, std::cos(h)};
  return computeCameraView(cam, 640, 480);
}

TEST(CameraFacingGeometry, ParticleSquaresFaceTheCameraAtTheirSize) {
  const CameraView view = turnedCamera();
  const BillboardParticle parts[2] = {{{0, 3, 5}, 2.0f, {1, 0, 0, 1}, 0}, {{1, 2, 6}, 0.5f, {0, 1, 0, 1}, 45}};
  MeshData m;
  appendParticleQuads(parts, view, m);
  // Each particle gives four corners and two triangles.
  ASSERT_EQ(m.vertexCount(), 8u);
  ASSERT_EQ(m.triangleCount(), 4u);
  EXPECT_EQ(m.validate(), "");
  // A normal that points against the view direction faces the camera.
  for (size_t t = 0; t < m.indices.size(); t += 3)
    EXPECT_LT(Dot(faceNormal(m, t), view.forward), 0) << "triangle " << t / 3 << " faces away";
  // Corners run around the square, so 0 and 3 share an edge as long as the size, 2, while 0 and 2
  // are opposite.
  EXPECT_NEAR((m.positions[3] - m.positions[0]).magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(Dot(m.positions[2] - m.positions[0], view.forward), 0, 1e-5f) << "square lies across the view";
  EXPECT_EQ(m.colors[4], Color(0, 1, 0, 1));
  // A 45 degree turn puts the second square's corner straight above its centre... up to a shift.
  const Vec3 diag = m.positions[5] - m.positions[4];  // left edge, turned
  // Unturned, this edge would lie wholly along the view's up. Turned 45 degrees, it has equal
  // parts along up and right.
  EXPECT_NEAR(std::fabs(Dot(diag, view.up)), std::fabs(Dot(diag, view.right)), 1e-4f);
}

TEST(CameraFacingGeometry, RibbonTapersBetweenItsWidthsAndFacesTheCamera) {
  const CameraView view = turnedCamera();
  LineStrip line;
  line.points = {{0, 0, 5}, {2, 0, 6}, {4, 1, 8}};
  line.startWidth = 0.2f;
  line.endWidth = 1.0f;
  line.startColor = {1, 1, 1, 1};
  line.endColor = {1, 0, 0, 0};
  MeshData m;
  appendLineRibbon(line, view, m);
  // Each point gives two vertices, one per side, and each of the two segments gives two triangles.
  ASSERT_EQ(m.vertexCount(), 6u);
  ASSERT_EQ(m.triangleCount(), 4u);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]];
    // The test uses the direction from the triangle to the camera's position, not the view axis as
    // for the particles.
    EXPECT_GT(Dot(faceNormal(m, t), view.position - a), 0) << "triangle " << t / 3;
  }
  EXPECT_NEAR((m.positions[1] - m.positions[0]).magnitude(), 0.2f, 1e-5f);
  EXPECT_NEAR((m.positions[5] - m.positions[4]).magnitude(), 1.0f, 1e-5f);
  EXPECT_EQ(m.colors[5], line.endColor);
  // Vertex 2 belongs to the middle point. Green goes from 1 to 0 along the line, so it must lie
  // strictly between.
  EXPECT_GT(m.colors[2].g, 0);
  EXPECT_LT(m.colors[2].g, 1) << "colour blends along the length";

  MeshData none;
  // A single point has no direction to build a ribbon along, so nothing is added.
  line.points.resize(1);
  appendLineRibbon(line, view, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace zuvo::render
