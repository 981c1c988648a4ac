// Mesh data: recomputed normals, validation of bad input, merging with transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/mesh_data.h"
#include "platform/render/primitive_meshes.h"

namespace zuvo::render {
namespace {

// With a at the origin, b - a is (0, 1, 0) and c - a is (1, 0, 0), so Cross(b - a, c - a) gives
// (0, 0, -1), pointing back at the viewer. Swapping any two indices would flip the sign.
TEST(MeshData, RecomputedNormalsFollowTheClockwiseCrossProduct) {
  MeshData m;
  // Seen from -z (a camera looking +z) this runs clockwise: origin, up, right.
  m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  m.indices = {0, 1, 2};
  m.recomputeNormals();
  for (const Vec3& n : m.normals) EXPECT_EQ(n, (Vec3{0, 0, -1}));
}

TEST(MeshData, SharedVerticesAverageTheFacesAroundThem) {
  MeshData m = primitives::box();
  // Weld nothing, but recompute: each face's four vertices keep their face normal.
  const std::vector<Vec3> original = m.normals;
  m.recomputeNormals();
  // Dot is 1 only when a recomputed unit normal has the same direction as the one the box was
  // built with, so this also catches flipped winding.
  for (size_t i = 0; i < original.size(); ++i) EXPECT_NEAR(Dot(m.normals[i], original[i]), 1.0f, 1e-5f);
  MeshData valley;  // two faces sharing the edge along z, normals (-1, 1, 0) and (1, 1, 0)
  valley.positions = {{0, 0, 0}, {0, 0, 1}, {1, 1, 0}, {-1, 1, 0}};
  // The first face gives (0, 0, 1) x (1, 1, 0) = (-1, 1, 0) and the second gives (-1, 1, 0) x (0,
  // 0, 1) = (1, 1, 0). At vertex 0 they sum to (0, 2, 0), which normalises to straight up.
  valley.indices = {0, 1, 2, 0, 3, 1};
  valley.recomputeNormals();
  EXPECT_NEAR(valley.normals[0].x, 0, 1e-5f);
  EXPECT_NEAR(valley.normals[0].y, 1, 1e-5f);
  EXPECT_NEAR(valley.normals[2].x, -std::sqrt(0.5f), 1e-5f) << "only the first face touches vertex 2";
}

TEST(MeshData, ValidationNamesTheProblem) {
  struct Case {
    const char* name;
    MeshData mesh;
    const char* expectedPart;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The three empty lists are the optional per-vertex arrays. Leaving them out is valid, as the
  // "good" case expects, so each copy below fails only for the one thing changed in it.
  const MeshData tri{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {}, {0, 1, 2}};
  MeshData outOfRange = tri, partial = tri, badUvs = tri, notANumber = tri;
  outOfRange.indices = {0, 1, 3};
  partial.indices = {0, 1};
  badUvs.uvs = {{0, 0}};
  notANumber.positions[1].y = nan;
  const Case cases[] = {{"good", tri, ""},
                        {"index out of range", outOfRange, "out of range"},
                        {"partial triangle", partial, "multiple of 3"},
                        {"short uv list", badUvs, "uv count"},
                        {"NaN position", notANumber, "non-finite"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem = c.mesh.validate();
    // An empty expectedPart means the mesh must pass. It needs its own branch because find("")
    // succeeds on every string and would accept any error message.
    if (*c.expectedPart == 0)
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(c.expectedPart), std::string::npos) << problem;
  }
}

TEST(MeshData, AppendMovesPositionsAndNormalsAndKeepsMirroredFacesOutward) {
  const MeshData box = primitives::box();
  // The last two scales have a negative determinant. Such a transform mirrors the mesh and turns
  // clockwise triangles anticlockwise, so append has to reverse their winding to keep the faces
  // outward.
  for (const Vec3 scale : {Vec3{2, 1, 1}, Vec3{-1, 1, 1}, Vec3{1, -3, 1}}) {
    // The label packs x and y into one number: 201, -99 and 97 for the three scales.
    SCOPED_TRACE(scale.x * 100 + scale.y);
    MeshData merged;
    merged.append(box, Matrix4::trs({5, 0, 0}, {}, scale), Color(1, 0, 0));
    ASSERT_EQ(merged.vertexCount(), box.vertexCount());
    ASSERT_EQ(merged.colors.size(), merged.vertexCount());
    EXPECT_EQ(merged.colors[0], Color(1, 0, 0));
    EXPECT_NEAR(merged.computeBounds().center.x, 5, 1e-5f);
    for (size_t t = 0; t < merged.indices.size(); t += 3) {
      const Vec3 a = merged.positions[merged.indices[t]], b = merged.positions[merged.indices[t + 1]],
                 c = merged.positions[merged.indices[t + 2]];
      const Vec3 n = Cross(b - a, c - a);
      // The box is centred on (5, 0, 0) after the move, so the vector from there to the middle of
      // a triangle points outwards and must agree with the face normal.
      EXPECT_GT(Dot(n, (a + b + c) / 3 - Vec3{5, 0, 0}), 0) << "face " << t / 3 << " turned inwards";
      EXPECT_GT(Dot(n, merged.normals[merged.indices[t]]), 0) << "normal " << t / 3 << " against its face";
    }
  }
}

TEST(MeshData, AppendPadsOptionalArraysSoTheyStayParallel) {
  MeshData plain;  // no colours
  plain.append(primitives::quad());
  EXPECT_TRUE(plain.colors.empty());
  // Colours first appear with this second quad. The four vertices already stored have none, so
  // they must be filled with white to keep one colour per vertex: entries 0 to 3 are padding, 4 to
  // 7 are green.
  plain.append(primitives::quad(), Matrix4::identity(), Color(0, 1, 0));
  ASSERT_EQ(plain.colors.size(), 8u);
  EXPECT_EQ(plain.colors[0], Color::white());
  EXPECT_EQ(plain.colors[7], Color(0, 1, 0));
  EXPECT_EQ(plain.validate(), "");
}

}  // namespace
}  // namespace zuvo::render
