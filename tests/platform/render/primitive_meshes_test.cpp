// Primitive meshes: outward clockwise faces, consistent normals, closed solids.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/primitive_meshes.h"

namespace zuvo::render {
namespace {

// The closed flag decides which checks apply: open sheets such as the plane have no inside, so the
// outward and edge tests skip them.
struct ShapeCase {
  const char* name;
  MeshData mesh;
  bool closed;  // a solid whose every edge joins two faces
};

// Failure messages show the name and not a dump of the whole mesh.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// The squat capsule is 0.5 high with a radius of 1, less than its own diameter, which covers the
// case where the two caps leave no room for a straight side.
std::vector<ShapeCase> shapes() {
  return {{"box", primitives::box({1, 2, 3}), true},
          {"sphere", primitives::sphere(0.5f, 12, 8), true},
          {"cylinder", primitives::cylinder(0.5f, 2, 10), true},
          {"capsule", primitives::capsule(0.5f, 2, 10, 3), true},
          {"wedge", primitives::wedge({2, 1, 3}), true},
          {"squat capsule", primitives::capsule(1, 0.5f, 6, 1), true},
          {"plane", primitives::plane(4, 6, 3), false},
          {"quad", primitives::quad(2, 1), false}};
}

// The result is not normalised: its length is twice the triangle's area, so it doubles as a test
// for degenerate triangles. It points outwards for clockwise faces.
Vec3 faceNormal(const MeshData& m, size_t t) {
  const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
  return Cross(b - a, c - a);
}

class PrimitiveTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveTest, IsValidWithUnitNormalsAndUvsInRange) {
  const MeshData& m = GetParam().mesh;
  EXPECT_EQ(m.validate(), "");
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    EXPECT_NEAR(m.normals[i].magnitude(), 1.0f, 1e-4f);
    EXPECT_GE(m.uvs[i].x, -1e-6f);
    EXPECT_LE(m.uvs[i].x, 1 + 1e-6f);
    EXPECT_GE(m.uvs[i].y, -1e-6f);
    EXPECT_LE(m.uvs[i].y, 1 + 1e-6f);
  }
}

TEST_P(PrimitiveTest, EveryFaceWindsClockwiseFromOutsideAndAgreesWithItsVertexNormals) {
  const MeshData& m = GetParam().mesh;
  // The mean vertex lies inside every convex solid (the box centre lies on the wedge's slope).
  Vec3 centre;
  for (const Vec3& p : m.positions) centre += p / static_cast<float>(m.positions.size());
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 n = faceNormal(m, t);
    ASSERT_GT(n.magnitude(), 1e-8f) << "degenerate triangle " << t / 3;
    const Vec3 mid = (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) / 3;
    // On a flat sheet the mean vertex lies in the same plane as the faces, so this product would
    // be 0 and say nothing about facing.
    if (GetParam().closed) {
      EXPECT_GT(Dot(n, mid - centre), 0) << "triangle " << t / 3 << " faces inwards";
    }
    for (int k = 0; k < 3; ++k)
      EXPECT_GT(Dot(n, m.normals[m.indices[t + k]]), 0) << "vertex normal against face " << t / 3;
  }
}

// A suite of its own, so that it can be instantiated with the closed shapes alone. The tests of
// the base suite are not run again for it.
class SolidPrimitiveTest : public PrimitiveTest {};

TEST_P(SolidPrimitiveTest, IsClosedWithEachEdgeUsedOnceInEachDirection) {
  const MeshData& m = GetParam().mesh;
  // Edges by quantised position: seams and hard edges duplicate vertices.
  auto key = [&](uint32_t i) {
    const Vec3 p = m.positions[i];
    // Rounding to steps of 0.0001 gives duplicated vertices the same key despite small float
    // differences; an x of 0.5 becomes 5000.
    return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
  };
  std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> directed;
  // The modulo closes the loop, so corners 0, 1, 2 give the edges 0-1, 1-2 and 2-0 in winding
  // order.
  for (size_t t = 0; t < m.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) directed[{key(m.indices[t + k]), key(m.indices[t + (k + 1) % 3])}] += 1;
  // Two neighbours with matching winding run along their shared edge in opposite directions. A
  // count of 2 therefore means a flipped or doubled face, and a missing reverse means a hole.
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1) << "edge used twice in one direction";
    const auto reverse = directed.find({edge.second, edge.first});
    EXPECT_TRUE(reverse != directed.end() && reverse->second == 1) << "open or flipped edge";
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "squat capsule"
// becomes "squat_capsule".
std::string caseName(const ::testing::TestParamInfo<ShapeCase>& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

std::vector<ShapeCase> solids() {
  std::vector<ShapeCase> out;
  // The list is a temporary used by this loop alone, so its meshes can be moved out instead of
  // copied.
  for (ShapeCase& c : shapes())
    if (c.closed) out.push_back(std::move(c));
  return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest, ::testing::ValuesIn(shapes()), caseName);
INSTANTIATE_TEST_SUITE_P(Solids, SolidPrimitiveTest, ::testing::ValuesIn(solids()), caseName);

TEST(PrimitiveMeshes, SizesAndFacingsMatchTheirDefinitions) {
  const Bounds box = primitives::box({1, 2, 3}).computeBounds();
  EXPECT_EQ(box.extents, (Vec3{0.5f, 1, 1.5f}));
  const Bounds capsule = primitives::capsule(0.5f, 3, 8, 2).computeBounds();
  // The height of 3 includes both caps, so half of it is 1.5 and not 1.5 plus the radius.
  EXPECT_NEAR(capsule.extents.y, 1.5f, 1e-5f);
  EXPECT_NEAR(capsule.extents.x, 0.5f, 1e-5f);
  for (const Vec3& n : primitives::plane().normals) EXPECT_EQ(n, Vec3::up());
  for (const Vec3& n : primitives::quad().normals) EXPECT_EQ(n, Vec3::back()) << "cards face a camera looking +z";
  // The wedge's top face rises towards +z.
  const MeshData w = primitives::wedge();
  bool slope = false;
  // A face rising towards +z has a normal that leans up and back. Flat tops, sides and the base
  // each fail one of the two conditions, so only the slope can set the flag.
  for (const Vec3& n : w.normals) slope = slope || (n.y > 0.5f && n.z < -0.5f);
  EXPECT_TRUE(slope);
}

TEST(PrimitiveMeshes, SpritePivotAndAtlasRegionPlaceTheCard) {
  // The region is x, y, width and height in uv space, so u runs from 0.5 to 0.75 and v from 0.25
  // to 0.75.
  const MeshData s = primitives::sprite(2, 1, {0, 0}, {0.5f, 0.25f, 0.25f, 0.5f});
  const Bounds b = s.computeBounds();
  EXPECT_EQ(b.min(), (Vec3{0, 0, 0})) << "pivot at the bottom-left corner";
  EXPECT_EQ(b.max(), (Vec3{2, 1, 0}));
  for (size_t i = 0; i < s.vertexCount(); ++i) {
    // The uv corner follows the position corner inside the region.
    EXPECT_FLOAT_EQ(s.uvs[i].x, 0.5f + 0.25f * s.positions[i].x / 2);
    EXPECT_FLOAT_EQ(s.uvs[i].y, 0.25f + 0.5f * s.positions[i].y);
  }
}

TEST(PrimitiveMeshes, ShapeNamesParseAndUnknownOnesAreRejected) {
  // Starts as a shape that neither successful parse expects, so a parser that returned true
  // without writing the result would be caught.
  PrimitiveShape s = PrimitiveShape::Box;
  EXPECT_TRUE(parsePrimitiveShape("capsule", s));
  EXPECT_EQ(s, PrimitiveShape::Capsule);
  EXPECT_TRUE(parsePrimitiveShape("wedge", s));
  EXPECT_EQ(s, PrimitiveShape::Wedge);
  EXPECT_FALSE(parsePrimitiveShape("torus", s));
  EXPECT_EQ(s, PrimitiveShape::Wedge) << "unchanged on failure";
}

}  // namespace
}  // namespace zuvo::render
