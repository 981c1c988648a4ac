// Composite models from asset data: parsing, defaults for bad fields, merging.
#include <gtest/gtest.h>

#include "platform/render/composite_model.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

// Feeds JSON text to parseModelDescription and checks the parts it yields, the single mesh
// mergeModel makes of them and the warnings logged on the way. Two kinds of trouble are kept
// apart: an unusable field keeps its default, logs a warning and parsing still succeeds, while
// text that is no usable description makes the call return false. The first two tests share this
// two-part car.
constexpr const char* kCar = R"({
  "name": "car",
  "parts": [
    {"name": "body", "shape": "box", "position": [0, 0.5, 0], "scale": [2, 1, 4], "color": [1, 0, 0]},
    {"name": "wheel", "shape": "cylinder", "position": [1, 0.3, 1.2], "rotation": [0, 0, 90],
     "scale": [0.6, 0.2, 0.6], "color": [0.1, 0.1, 0.1, 1], "segments": 8}
  ]})";

TEST(CompositeModel, PartsParseWithShapePoseAndColour) {
  ModelDescription m;
  ASSERT_TRUE(parseModelDescription(kCar, m));
  EXPECT_EQ(m.name, "car");
  ASSERT_EQ(m.parts.size(), 2u);
  EXPECT_EQ(m.parts[0].shape, PrimitiveShape::Box);
  EXPECT_EQ(m.parts[0].scale, (Vec3{2, 1, 4}));
  EXPECT_EQ(m.parts[1].shape, PrimitiveShape::Cylinder);
  EXPECT_EQ(m.parts[1].segments, 8);
  EXPECT_EQ(m.parts[1].color, Color(0.1f, 0.1f, 0.1f, 1));
  // Rolled 90 degrees about z, the wheel's axle (y) points along -x.
  const Vec3 axle = m.parts[1].rotation * Vec3::up();
  EXPECT_NEAR(axle.x, -1, 1e-5f);
  // Scale applies before rotation: the height 2 * 0.2 = 0.4 is turned onto x, giving a half extent
  // of 0.2. Rotating first would scale that length by 0.6 instead and give 0.6.
  const Bounds wheel = partMesh(m.parts[1]).computeBounds();
  EXPECT_NEAR(wheel.extents.x, 0.2f, 1e-4f) << "the 2 m cylinder scaled by 0.2 lies along x";
  EXPECT_NEAR(wheel.center.x, 1, 1e-4f);
}

TEST(CompositeModel, MergedMeshColoursEachPartAndKeepsFacesOutward) {
  ModelDescription m;
  ASSERT_TRUE(parseModelDescription(kCar, m));
  const MeshData merged = mergeModel(m);
  const size_t bodyVertices = primitives::box().vertexCount();
  // The cylinder is built with the part's own 8 segments, so a merge that used the default 16
  // would fail the count.
  ASSERT_EQ(merged.vertexCount(), bodyVertices + primitives::cylinder(0.5f, 2, 8).vertexCount());
  // The first vertex belongs to the body and the last to the wheel, which also pins the merge to
  // the listed part order.
  EXPECT_EQ(merged.colors.front(), Color(1, 0, 0));
  EXPECT_EQ(merged.colors.back(), Color(0.1f, 0.1f, 0.1f, 1));
  EXPECT_EQ(merged.validate(), "");
  // The body keeps outward faces after scaling.
  for (size_t t = 0; t < 36; t += 3) {
    const Vec3 a = merged.positions[merged.indices[t]], b = merged.positions[merged.indices[t + 1]],
               c = merged.positions[merged.indices[t + 2]];
    // The body comes first, so its 12 triangles fill the first 36 indices. Subtracting its centre
    // from a triangle's centroid gives the outward direction, which the winding normal must share.
    EXPECT_GT(Dot(Cross(b - a, c - a), (a + b + c) / 3 - Vec3{0, 0.5f, 0}), 0);
  }
}

TEST(CompositeModel, BadFieldsFallBackToDefaultsWithWarningsAndBadTextFails) {
  testing::LogCapture logs;
  ModelDescription m;
  ASSERT_TRUE(parseModelDescription(
      R"({"parts": [{"shape": "torus", "position": [1, "x", 2], "scale": [1, 2], "color": "red", "segments": 1}, 5]})", m));
  ASSERT_EQ(m.parts.size(), 1u);
  EXPECT_EQ(m.parts[0].shape, PrimitiveShape::Box);
  EXPECT_EQ(m.parts[0].position, Vec3::zero());
  EXPECT_EQ(m.parts[0].scale, Vec3::one());
  EXPECT_EQ(m.parts[0].color, Color::white());
  EXPECT_EQ(m.parts[0].segments, 16);
  // Five bad fields give one line each and the stray 5 gives the sixth; the missing names log
  // nothing.
  EXPECT_EQ(logs.lines.size(), 6u);
  for (const char* text : {"{not json", "[1, 2]", R"({"parts": 3})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseModelDescription(text, m));
    // m still holds the part parsed above at the first pass, so this shows that a failed parse
    // clears old content.
    EXPECT_TRUE(m.parts.empty());
  }
}

TEST(CompositeModel, WrongKindsAndOutOfRangeNumbersAreWarningsNamingFileModelPartAndField) {
  struct Case {
    const char* part;
    const char* warning;
  };
  // 4294967300 is 2^32 + 4, which cut to 32 bits would become 4 and pass the range check. 1e300
  // and -1e39 fit a double but not a float.
  const Case cases[] = {
      {R"({"name": 5})", "models/odd.json (model 'odd'): a part's name must be a string, not an integer"},
      {R"({"name": "wheel", "shape": ["box"]})", "part 'wheel': shape [\"box\"] is unknown"},
      {R"({"name": "wheel", "segments": 4294967300})", "part 'wheel': segments must be an integer 3..128"},
      {R"({"name": "wheel", "segments": "12"})", "part 'wheel': segments must be an integer 3..128"},
      {R"({"name": "wheel", "position": [1e300, 0, 0]})", "part 'wheel': position must be 3 numbers"},
      {R"({"name": "wheel", "rotation": {"y": 1}})", "part 'wheel': rotation must be 3 Euler angles"},
      {R"({"name": "wheel", "scale": [1, 2, -1e39]})", "part 'wheel': scale must be 3 numbers"},
      {R"({"name": "wheel", "color": [1, 1, true]})", "part 'wheel': color must be 3 or 4 numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    testing::LogCapture logs;
    ModelDescription m;
    ASSERT_TRUE(parseModelDescription(std::string(R"({"name": "odd", "parts": [)") + c.part + "]}", m, "models/odd.json"));
    ASSERT_EQ(m.parts.size(), 1u);
    EXPECT_EQ(m.parts[0].segments, 16);
    EXPECT_EQ(m.parts[0].position, Vec3::zero());
    EXPECT_EQ(m.parts[0].scale, Vec3::one());
    EXPECT_TRUE(logs.contains(c.warning));
  }
  testing::LogCapture logs;
  ModelDescription m;
  EXPECT_TRUE(parseModelDescription(R"({"name": [], "parts": []})", m, "models/odd.json"));
  EXPECT_TRUE(logs.contains("models/odd.json: name must be a string, not an array"));
  EXPECT_FALSE(parseModelDescription("{\"parts\": [\n  {\"name\": 1e999}]}", m, "models/odd.json"));
  EXPECT_TRUE(logs.contains("models/odd.json: line 2, column "));
  EXPECT_TRUE(logs.contains("number overflow"));
}

}  // namespace
}  // namespace zuvo::render
