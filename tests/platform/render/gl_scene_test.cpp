// Offscreen renders of small fixture scenes, checked by pixels against the
// colours the shading rules predict (tolerance for rasterisation and 8-bit rounding).
#include <cmath>
#include <numbers>

#include "platform/render/camera.h"
#include "platform/render/font_atlas.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/text_mesh.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

using testing::GlSuite;

// Unit quaternion (x, y, z, w) for a turn about an axis. Degrees times pi over 360 is the half
// angle the quaternion form needs, and dividing by the magnitude lets the axis have any length
// except zero. Example: 90 degrees about y gives h = pi/4 and (0, 0.707, 0, 0.707), which turns a
// view along +z to +x.
Quat axisAngle(Vec3 axis, float degrees) {
  const float h = degrees * std::numbers::pi_v<float> / 360.0f;
  const float s = std::sin(h) / axis.magnitude();
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}
// Positive pitch looks down.
Quat pitch(float degrees) { return axisAngle({1, 0, 0}, degrees); }

// Linear blend: t = 0 gives a and t = 1 gives b. t is not clamped, and alpha is set to 1 whatever
// the inputs hold.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
// Scales the colour channels and keeps alpha at 1. Nothing is clamped, so a factor that pushes a
// channel above 1 predicts a value an 8-bit frame cannot hold.
Color scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

// The frame pixel showing a world point through a camera.
Color pixelAt(const Texture& frame, const CameraDesc& cam, Vec3 world) {
  // The view is built for the frame's own size, so the projected point is already in its pixels,
  // with row 0 at the bottom. The depth in s.z is ignored: a point hidden behind something yields
  // the colour of whatever covers it, so callers must pick points the camera can see.
  const CameraView v = computeCameraView(cam, frame.width(), frame.height());
  const Vec3 s = worldToScreenPoint(v, world);
  return frame.getPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

class GlSceneTest : public GlSuite {
 protected:
  // One camera and no fog, so predicted colours need no distance term. Sky, sun and ambient keep
  // their defaults until a test sets them.
  FrameDescription baseFrame(const CameraDesc& cam) {
    FrameDescription f;
    f.cameras.push_back(cam);
    f.fog.mode = FogMode::Off;
    return f;
  }
  // The layer is the bit number tested against a camera's cullingMask; layer 0 is what tests use
  // when culling does not matter.
  DrawItem item(MeshHandle mesh, const Matrix4& world, const Material& m, int layer = 0) {
    DrawItem it;
    it.mesh = mesh;
    it.world = world;
    it.material = m;
    it.layer = layer;
    return it;
  }
};

// --- sky ---------------------------------------------------------------------

struct SkyCase {
  const char* name;
  float pitchDegrees;
  // A pointer to member, because the colours are only set inside the test body: the case names
  // which of the three sky colours to expect, not its value.
  Color Sky::*expected;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SkyCase& c, std::ostream* os) { *os << c.name; }

class GlSkyTest : public GlSceneTest, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(GlSkyTest, GradientFollowsTheViewDirection) {
  CameraDesc cam;
  // The centre pixel looks along the camera's forward axis, so the pitch alone decides which part
  // of the gradient it shows: -90 is straight up, 90 straight down.
  cam.rotation = pitch(GetParam().pitchDegrees);
  FrameDescription f = baseFrame(cam);
  f.sky.top = {0.1f, 0.2f, 0.9f};
  f.sky.horizon = {0.9f, 0.8f, 0.7f};
  f.sky.bottom = {0.2f, 0.6f, 0.1f};
  const Texture frame = draw(f);
  // The member call binds tighter than .*, so this reads as f.sky.*(GetParam().expected).
  EXPECT_COLOR_NEAR(frame.getPixel(kWidth / 2, kHeight / 2), f.sky.*GetParam().expected, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Directions, GlSkyTest,
                         ::testing::Values(SkyCase{"up", -90, &Sky::top}, SkyCase{"level", 0, &Sky::horizon},
                                           SkyCase{"down", 90, &Sky::bottom}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlSceneTest, CubeSkyShowsTheFaceAlongEachAxis) {
  // Indexed like sky.cubeFaces, in the order +x, -x, +y, -y, +z, -z. Every colour differs, so two
  // swapped faces cannot pass. The faces are plain, so their orientation is left to the next test.
  const Color faceColors[6] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  Sky sky;
  sky.mode = SkyMode::Cube;
  for (int i = 0; i < 6; ++i) sky.cubeFaces[i] = resources().createTexture(Texture(4, 4, faceColors[i]));
  struct Look {
    const char* name;
    Quat rotation;
    int face;
  };
  // The last number is the index of the face that should fill the centre of the view. Identity
  // looks along +z, which is why face 4 needs no rotation.
  const Look looks[] = {{"+x", axisAngle({0, 1, 0}, 90), 0}, {"-x", axisAngle({0, 1, 0}, -90), 1},
                        {"+y", pitch(-90), 2},                {"-y", pitch(90), 3},
                        {"+z", Quat::identity(), 4},          {"-z", axisAngle({0, 1, 0}, 180), 5}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    CameraDesc cam;
    cam.rotation = look.rotation;
    FrameDescription f = baseFrame(cam);
    f.sky = sky;
    EXPECT_COLOR_NEAR(draw(f).getPixel(kWidth / 2, kHeight / 2), faceColors[look.face], 0.02f);
  }
}

TEST_F(GlSceneTest, CubeFaceImagesAppearUprightAndUnmirrored) {
  // Named by corner: bottom left, bottom right, top left, top right. With four different colours a
  // mirrored face swaps red and green, and an upside-down one swaps red and blue.
  const Color bl{1, 0, 0}, br{0, 1, 0}, tl{0, 0, 1}, tr{1, 1, 1};
  Texture quadrants(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) quadrants.setPixel(x, y, y < 2 ? (x < 2 ? bl : br) : (x < 2 ? tl : tr));
  const TextureHandle face = resources().createTexture(quadrants);
  Sky sky;
  sky.mode = SkyMode::Cube;
  // The same image goes on all six faces, so this test checks only how a face is oriented, not
  // which face is chosen.
  sky.cubeFaces.fill(face);
  // A side face and the top face are both tried, since up on the screen corresponds to a different
  // world axis on each.
  for (const auto& [name, rotation] : {std::pair{"+z", Quat::identity()}, std::pair{"+y", pitch(-90)}}) {
    SCOPED_TRACE(name);
    CameraDesc cam;
    cam.rotation = rotation;
    FrameDescription f = baseFrame(cam);
    f.sky = sky;
    const Texture frame = draw(f);
    // The view is centred on the face, so the quarter points of the frame fall inside the four
    // quadrants, clear of the colour edges that cross in the middle.
    EXPECT_COLOR_NEAR(frame.getPixel(kWidth / 4, kHeight / 4), bl, 0.02f);
    EXPECT_COLOR_NEAR(frame.getPixel(3 * kWidth / 4, kHeight / 4), br, 0.02f);
    EXPECT_COLOR_NEAR(frame.getPixel(kWidth / 4, 3 * kHeight / 4), tl, 0.02f);
    EXPECT_COLOR_NEAR(frame.getPixel(3 * kWidth / 4, 3 * kHeight / 4), tr, 0.02f);
  }
}

// A panorama 8 x 4, point filtered: the bottom row red, the top row blue, and
// between them a column per heading (front green, right yellow, back cyan, left magenta).
TEST_F(GlSceneTest, PanoramaSkyIsSampledByHeadingAndElevation) {
  const Color down{1, 0, 0}, up{0, 0, 1};
  const Color front{0, 1, 0}, right{1, 1, 0}, back{0, 1, 1}, left{1, 0, 1};
  Texture pano(8, 4);
  pano.filter = TextureFilter::Point;
  pano.mipmaps = false;
  // u = 0.5 is +z, rising to the right: columns 0-1 back, 2-3 left, 4-5 front, 6-7 right.
  const Color columns[8] = {back, left, left, front, front, right, right, back};
  // Rows 1 and 2 carry the same heading colours, so small differences in elevation do not matter.
  // Columns 3 and 4 are both front and meet at u = 0.5; likewise 5 and 6 meet at 0.75 for right,
  // and 1 and 2 at 0.25 for left, so each heading looks at the middle of a two-column band.
  for (int x = 0; x < 8; ++x) {
    pano.setPixel(x, 0, down);
    pano.setPixel(x, 1, columns[x]);
    pano.setPixel(x, 2, columns[x]);
    pano.setPixel(x, 3, up);
  }
  Sky sky;
  sky.mode = SkyMode::Panorama;
  sky.panorama = resources().createTexture(pano);
  struct Look {
    const char* name;
    Quat rotation;
    Color expected;
  };
  // Level looks sit on the middle rows; a slight lift keeps them off the row seam.
  const Look looks[] = {{"front", pitch(-10), front},
                        {"right", axisAngle({0, 1, 0}, 90) * pitch(-10), right},
                        {"left", axisAngle({0, 1, 0}, -90) * pitch(-10), left},
                        {"up", pitch(-89), up},
                        {"down", pitch(89), down}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    CameraDesc cam;
    cam.rotation = look.rotation;
    FrameDescription f = baseFrame(cam);
    f.sky = sky;
    EXPECT_COLOR_NEAR(draw(f).getPixel(kWidth / 2, kHeight / 2), look.expected, 0.02f);
  }
  // Without its texture the panorama falls back to the gradient.
  CameraDesc cam;
  // The camera keeps its default rotation and looks level, so the gradient it falls back to shows
  // the horizon colour at the centre.
  FrameDescription f = baseFrame(cam);
  f.sky = Sky{};
  f.sky.mode = SkyMode::Panorama;
  EXPECT_COLOR_NEAR(draw(f).getPixel(kWidth / 2, kHeight / 2), f.sky.horizon, 0.02f);
}

// --- light and shadow --------------------------------------------------------

TEST_F(GlSceneTest, GroundIsLitBesideTheBoxAndShadowedBehindItOnlyWithShadowsOn) {
  // The box is 2 high and is placed at y = 1 below, so it stands exactly on the ground plane.
  const MeshHandle ground = resources().createMesh(primitives::plane(40, 40, 4));
  const MeshHandle box = resources().createMesh(primitives::box({2, 2, 2}));
  CameraDesc cam;
  cam.position = {0, 6, -12};
  cam.rotation = pitch(20);
  const Color groundColor{0.6f, 0.6f, 0.6f};
  const Color ambient{0.3f, 0.3f, 0.3f};
  const Vec3 sunDir{1, -2, 0};
  // Cosine between the ground normal and the direction to the sun: (-1, 2, 0) / sqrt(5) dotted
  // with (0, 1, 0) is about 0.894. Lit ground is then 0.6 * (0.3 + 0.894) = 0.717 and shadowed
  // ground 0.6 * 0.3 = 0.18, far enough apart for the 0.03 tolerance.
  const float ndl = 2 / std::sqrt(5.0f);
  const Color lit = scaled(groundColor, 0.3f + ndl);
  const Color shadowed = scaled(groundColor, 0.3f);

  // Quality 1 draws shadows and quality 0 does not. The settings are read, changed in one field
  // and written back, so the other values survive.
  for (int quality : {1, 0}) {
    SCOPED_TRACE("quality " + std::to_string(quality));
    RenderSettings s = renderer().settings();
    s.qualityLevel = quality;
    renderer().setSettings(s);
    FrameDescription f = baseFrame(cam);
    f.ambient = ambient;
    f.sun.direction = sunDir;
    f.items.push_back(item(ground, Matrix4::identity(), Material::lit(groundColor)));
    f.items.push_back(item(box, Matrix4::trs({0, 1, 0}, {}), Material::lit({0.8f, 0.2f, 0.2f})));
    const Texture frame = draw(f);
    // Light travels towards +x: the ground at -x is open, at +x lies behind the box.
    EXPECT_COLOR_NEAR(pixelAt(frame, cam, {-4, 0, 0}), lit, 0.03f);
    // From x = 1.5 the way back to the sun rises 2 for each unit of x, so it meets the box's side
    // at x = 1 at height 1, halfway up. The shadow spans x = 1 to 2 on the ground, and this point
    // is in its middle, also visible past the box's front corner.
    EXPECT_COLOR_NEAR(pixelAt(frame, cam, {1.5f, 0, -0.5f}), quality == 1 ? shadowed : lit, 0.03f);
  }
}

TEST_F(GlSceneTest, PointLightFadesToNothingAtItsRange) {
  const MeshHandle ground = resources().createMesh(primitives::plane(40, 40, 4));
  CameraDesc cam;
  cam.position = {0, 6, -6};
  cam.rotation = pitch(45);
  FrameDescription f = baseFrame(cam);
  // Without the sun, only the ambient term and the point light reach the ground.
  f.sun.enabled = false;
  f.ambient = {0.1f, 0.1f, 0.1f};
  // Position, colour, intensity 1 and range 5.
  f.pointLights.push_back({{0, 1, 0}, Color::white(), 1, 5});
  f.items.push_back(item(ground, Matrix4::identity(), Material::lit({0.5f, 0.5f, 0.5f})));
  const Texture frame = draw(f);
  // Straight below the light: full facing, fade (1 - d^2/r^2)^2 at d = 1 m.
  const float fade = (1 - 1.0f / 25) * (1 - 1.0f / 25);
  // fade is 0.96 squared, about 0.922, so the expected grey is 0.5 * (0.1 + 0.922) = 0.51. The
  // second point lies sqrt(37), about 6.1, from the light and so beyond its range: only the
  // ambient 0.05 may remain, hence the tighter tolerance.
  EXPECT_COLOR_NEAR(pixelAt(frame, cam, {0, 0, 0}), scaled({0.5f, 0.5f, 0.5f}, 0.1f + fade), 0.03f);
  EXPECT_COLOR_NEAR(pixelAt(frame, cam, {0, 0, 6}), scaled({0.5f, 0.5f, 0.5f}, 0.1f), 0.01f);
}

// --- fog ---------------------------------------------------------------------

struct FogCase {
  const char* name;
  FogMode mode;
};
void PrintTo(const FogCase& c, std::ostream* os) { *os << c.name; }

class GlFogTest : public GlSceneTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(GlFogTest, GroundFadesIntoFogTowardsTheHorizon) {
  RenderSettings s = renderer().settings();
  s.qualityLevel = 0;
  renderer().setSettings(s);
  // Large enough for the ground to continue nearly to the horizon, so the upper sampled row still
  // hits it.
  const MeshHandle ground = resources().createMesh(primitives::plane(2000, 2000, 1));
  CameraDesc cam;
  cam.position = {0, 2, 0};
  FrameDescription f = baseFrame(cam);
  f.sun.direction = {0, -1, 0};
  f.ambient = {0.2f, 0.2f, 0.2f};
  f.fog.mode = GetParam().mode;
  f.fog.color = {0.9f, 0.5f, 0.7f};
  f.fog.density = 0.02f;
  f.fog.start = 5;
  f.fog.end = 60;
  f.items.push_back(item(ground, Matrix4::identity(), Material::lit({0.5f, 0.5f, 0.5f})));
  const Texture frame = draw(f);

  // The sun shines straight down, so its cosine is 1 and the unfogged ground is 0.5 * (0.2 + 1) =
  // 0.6.
  const Color groundLit{0.6f, 0.6f, 0.6f};
  const CameraView view = computeCameraView(cam, kWidth, kHeight);
  // One row near the bottom edge for close ground and one just under the middle for distant
  // ground. The camera is level, so rows from the middle up never meet the ground and the division
  // below would give no valid hit.
  for (int row : {5, kHeight / 2 - 3}) {
    // Where this pixel's ray meets the ground, and how much fog lies in between.
    const Ray ray = screenPointToRay(view, {kWidth / 2 + 0.5f, row + 0.5f});
    // Solves origin.y + t * direction.y = 0 for t, which needs a ray that points downwards.
    const Vec3 hit = ray.at(-ray.origin.y / ray.direction.y);
    // Straight distance from the eye, not depth along the view axis.
    const float d = (hit - cam.position).magnitude();
    float visible = 1;
    // The share of ground colour that survives. Linear: at d = 32.5 it is (60 - 32.5) / 55 = 0.5,
    // and the clamp holds it at 1 before start and 0 past end. Both exponential modes give
    // exp(-1), about 0.37, at d = 50, where density * d = 1; the squared one keeps more before
    // that and less after.
    switch (f.fog.mode) {
      case FogMode::Linear: visible = std::clamp((f.fog.end - d) / (f.fog.end - f.fog.start), 0.0f, 1.0f); break;
      case FogMode::Exponential: visible = std::exp(-f.fog.density * d); break;
      case FogMode::ExponentialSquared: visible = std::exp(-std::pow(f.fog.density * d, 2.0f)); break;
      case FogMode::Off: break;
    }
    SCOPED_TRACE("row " + std::to_string(row) + " distance " + std::to_string(d));
    EXPECT_COLOR_NEAR(frame.getPixel(kWidth / 2, row), mix(f.fog.color, groundLit, visible), 0.03f);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, GlFogTest,
                         ::testing::Values(FogCase{"linear", FogMode::Linear}, FogCase{"exp", FogMode::Exponential},
                                           FogCase{"exp2", FogMode::ExponentialSquared}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- layers, cameras and text -------------------------------------------------

TEST_F(GlSceneTest, ItemOnALayerOutsideTheCullingMaskIsNotDrawn) {
  const MeshHandle box = resources().createMesh(primitives::box());
  for (int layer : {0, 5}) {
    SCOPED_TRACE("layer " + std::to_string(layer));
    CameraDesc cam;
    cam.clear = ClearMode::SolidColor;
    cam.background = Color::black();
    // Every layer except 5. The box on layer 0 therefore appears and the same box on layer 5
    // leaves the black background.
    cam.cullingMask = ~(1u << 5);
    FrameDescription f = baseFrame(cam);
    f.items.push_back(item(box, Matrix4::trs({0, 0, 4}, {}), Material::unlit({0, 1, 0}), layer));
    FrameResult result;
    const Texture frame = draw(f, &result);
    const bool shown = layer == 0;
    EXPECT_COLOR_NEAR(frame.getPixel(kWidth / 2, kHeight / 2), shown ? Color(0, 1, 0) : Color::black(), 0.01f);
    // The frame's own visibility result has to agree with the pixels.
    EXPECT_EQ(result.visible(0), shown);
  }
}

TEST_F(GlSceneTest, OrthographicTextCameraDrawsOverThePerspectiveView) {
  const std::optional<FontAtlas> atlas = FontAtlas::load();
  ASSERT_TRUE(atlas.has_value());
  const TextureHandle atlasTexture = resources().createTexture(atlas->texture());
  TextStyle style;
  style.characterSize = 4;
  style.anchor = TextAnchor::MiddleCenter;
  style.color = {1, 1, 0};
  const TextLayout text = buildTextMesh(*atlas, "I", style);
  ASSERT_EQ(text.glyphs, 1);
  const MeshHandle textMesh = resources().createMesh(text.mesh);
  const MeshHandle box = resources().createMesh(primitives::box({3, 3, 0.2f}));
  const Vec3 textPos{0, 0, 95};  // farther than the box in depth, so only a depth clear lets it show
  // Uses the centre of the mesh bounds, since the glyph's geometry need not be centred exactly on
  // the text's anchor.
  const Vec3 glyphCentre = textPos + text.mesh.computeBounds().center;

  struct Case {
    const char* name;
    ClearMode clear;
    Color atGlyph, besideGlyph;
  };
  const Color red{1, 0, 0}, yellow{1, 1, 0}, uiBackground{0, 0.5f, 0};
  // The columns are the colours on the glyph and beside it. With nothing cleared, the box's nearer
  // depth remains and hides the text, so both are red. A depth clear shows the glyph and keeps the
  // red around it. A solid clear also wipes the red to the interface background.
  const Case cases[] = {{"depth only", ClearMode::DepthOnly, yellow, red},
                        {"nothing", ClearMode::Nothing, red, red},
                        {"solid colour", ClearMode::SolidColor, yellow, uiBackground}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraDesc world;
    world.clear = ClearMode::SolidColor;
    world.background = {0, 0, 0.3f};
    // The masks do not overlap: this camera sees only the box on layer 0 and the other only the
    // text on layer 9.
    world.cullingMask = 1u << 0;
    CameraDesc ui;
    ui.projection = Projection::Orthographic;
    ui.orthographicSize = 5;
    ui.farPlane = 100;
    ui.depth = 1;
    ui.clear = c.clear;
    ui.background = uiBackground;
    ui.cullingMask = 1u << 9;
    FrameDescription f;
    f.cameras = {ui, world};  // listed out of order: depth decides
    f.items.push_back(item(box, Matrix4::trs({0, 0, 2}, {}), Material::unlit(red), 0));
    Material textMaterial = Material::textured(atlasTexture);
    // This frame is not built by baseFrame, so fog keeps its default. Opting out on the material
    // keeps text 95 units away at its plain yellow.
    textMaterial.fog = false;
    f.items.push_back(item(textMesh, Matrix4::trs(textPos, {}), textMaterial, 9));
    const Texture frame = draw(f);
    EXPECT_COLOR_NEAR(pixelAt(frame, ui, glyphCentre), c.atGlyph, 0.02f);
    EXPECT_COLOR_NEAR(pixelAt(frame, ui, glyphCentre + Vec3{1, 0, 0}), c.besideGlyph, 0.02f);
  }
}

// --- materials -----------------------------------------------------------------

TEST_F(GlSceneTest, BlendModesCombineWithTheBackground) {
  const MeshHandle quad = resources().createMesh(primitives::quad(4, 4));
  struct Case {
    const char* name;
    Material material;
    Color expected;
  };
  // Over the 0.2 grey background, unlit replaces it. Transparent gives 0.5 * (1, 0, 0) + 0.5 * 0.2
  // = (0.6, 0.1, 0.1). Additive gives colour * alpha + background: 0.25 * 2 + 0.2 = 0.7, then 0.5
  // * 2 + 0.2 = 1.2, which saturates at 1, then 0.2.
  const Case cases[] = {
      {"unlit", Material::unlit({0.3f, 0.6f, 0.9f}), {0.3f, 0.6f, 0.9f}},
      {"transparent", Material::transparent({1, 0, 0, 0.5f}), {0.6f, 0.1f, 0.1f}},
      // Alpha above 1 scales an additive colour up.
      {"additive", Material::additive({0.25f, 0.5f, 0, 2}), {0.7f, 1.0f, 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraDesc cam;
    cam.clear = ClearMode::SolidColor;
    cam.background = {0.2f, 0.2f, 0.2f};
    FrameDescription f = baseFrame(cam);
    f.items.push_back(item(quad, Matrix4::trs({0, 0, 3}, {}), c.material));
    EXPECT_COLOR_NEAR(draw(f).getPixel(kWidth / 2, kHeight / 2), c.expected, 0.02f);
  }
}

TEST_F(GlSceneTest, TextureBottomLeftTexelLandsAtTheBottomLeftWithOffsetAndScale) {
  const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{1, 1, 1};
  Texture checker(2, 2);
  checker.setPixel(0, 0, red);
  checker.setPixel(1, 0, green);
  checker.setPixel(0, 1, blue);
  checker.setPixel(1, 1, white);
  // Point filtering without mipmaps keeps the four texels pure; blending between neighbours would
  // break the 0.01 tolerance.
  checker.filter = TextureFilter::Point;
  checker.mipmaps = false;
  const TextureHandle tex = resources().createTexture(checker);
  const MeshHandle quad = resources().createMesh(primitives::quad(1, 1));

  struct Case {
    const char* name;
    Vec2 offset, scale;
    Color bottomLeft, bottomRight, topLeft, topRight;
  };
  // The samples sit at u and v of 0.25 and 0.75. An offset of 0.5 moves u to 0.75 and 1.25, and
  // the latter wraps to 0.25, so the columns swap. A scale of 0.5 gives 0.125 and 0.375, both
  // inside the first texel, so all four are red.
  const Case cases[] = {{"plain", {0, 0}, {1, 1}, red, green, blue, white},
                        {"offset half in u", {0.5f, 0}, {1, 1}, green, red, white, blue},
                        {"scaled to one texel", {0, 0}, {0.5f, 0.5f}, red, red, red, red}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraDesc cam;
    cam.projection = Projection::Orthographic;
    cam.orthographicSize = 0.5f;
    // The quad lies at z = 0, so the camera steps back to have it in front.
    cam.position = {0, 0, -1};
    cam.clear = ClearMode::SolidColor;
    FrameDescription f = baseFrame(cam);
    Material m = Material::unlit();
    m.mainTexture = tex;
    m.textureOffset = c.offset;
    m.textureScale = c.scale;
    f.items.push_back(item(quad, Matrix4::identity(), m));
    const Texture frame = draw(f);
    // The quad spans -0.5 to 0.5, so points at plus and minus 0.25 are the centres of its four
    // texels, as far as possible from their edges.
    EXPECT_COLOR_NEAR(pixelAt(frame, cam, {-0.25f, -0.25f, 0}), c.bottomLeft, 0.01f);
    EXPECT_COLOR_NEAR(pixelAt(frame, cam, {0.25f, -0.25f, 0}), c.bottomRight, 0.01f);
    EXPECT_COLOR_NEAR(pixelAt(frame, cam, {-0.25f, 0.25f, 0}), c.topLeft, 0.01f);
    EXPECT_COLOR_NEAR(pixelAt(frame, cam, {0.25f, 0.25f, 0}), c.topRight, 0.01f);
  }
}

}  // namespace
}  // namespace zuvo::render
