// The GL renderer's frame machinery: uploads, antialiasing, the resolution
// cap, screenshots, effects, and agreement with the null renderer's plan.
#include <stb/stb_image.h>

#include <cstdio>
#include <numbers>

#include "platform/render/null_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/screenshot.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

using testing::GlSuite;

// Draws small scenes through the GL renderer and judges them by pixels read back, by the counters
// in FrameResult or against NullRenderer given the same scene. The pixel tests mostly use unlit
// items on a black background, so a sample is either the item's plain colour or black. To know
// which pixel to read, they project a world point through the view computed from the same camera
// and frame size. Settings are changed by copying the current ones, editing the copy and handing
// it back before the next draw.
Quat rollDegrees(float d) {
  // A quaternion holds half the angle, hence 360 and not 180: 20 degrees gives a half angle of 10
  // and a z of about 0.174.
  const float h = d * std::numbers::pi_v<float> / 360.0f;
  return {0, 0, std::sin(h), std::cos(h)};
}

CameraDesc blackBackgroundCamera() {
  CameraDesc cam;
  cam.clear = ClearMode::SolidColor;
  cam.background = Color::black();
  return cam;
}

DrawItem unlitItem(MeshHandle mesh, const Matrix4& world, Color c) {
  DrawItem it;
  it.mesh = mesh;
  it.world = world;
  it.material = Material::unlit(c);
  return it;
}

class GlPipelineTest : public GlSuite {};

TEST_F(GlPipelineTest, WindowReportsItsDrawableSizeAndPumpsEvents) {
  EXPECT_EQ(window().drawableSize(), (RenderSize{kWidth, kHeight}));
  EXPECT_EQ(window().windowSize(), (RenderSize{kWidth, kHeight}));
  int forwarded = 0;
  // No event need be waiting, so the callback may not run at all; what matters is that an event it
  // does get is not null.
  window().pollEvents([&](const void* e) {
    EXPECT_NE(e, nullptr);
    ++forwarded;
  });
  EXPECT_GE(forwarded, 0);
  EXPECT_FALSE(window().glVersion().empty());
  const bool wasFullscreen = window().isFullscreen();
  // The switch may be refused, in which case the state must simply be unchanged; the check after
  // this block covers both paths.
  if (window().toggleFullscreen()) {
    EXPECT_NE(window().isFullscreen(), wasFullscreen);
    EXPECT_TRUE(window().toggleFullscreen());
  }
  EXPECT_EQ(window().isFullscreen(), wasFullscreen);
  window().setVsync(false);
  EXPECT_FALSE(window().vsync());
}

TEST_F(GlPipelineTest, DynamicMeshIsUploadedOncePerChangeAndRedrawnWhereItMoved) {
  MeshData strip = primitives::quad(2, 2);
  const MeshHandle mesh = resources().createMesh(strip);
  FrameDescription f;
  f.cameras.push_back(blackBackgroundCamera());
  f.items.push_back(unlitItem(mesh, Matrix4::trs({0, 0, 5}, {}), {0, 1, 0}));
  const CameraView view = computeCameraView(f.cameras[0], kWidth, kHeight);
  // Valid only for points at y = 0 and z = 5, the plane the quad lies in.
  auto pixel = [&](const Texture& frame, float x) {
    const Vec3 s = worldToScreenPoint(view, {x, 0, 5});
    return frame.getPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };

  FrameResult r;
  Texture frame = draw(f, &r);
  EXPECT_GE(r.stats.meshUploads, 1);
  EXPECT_COLOR_NEAR(pixel(frame, 0), Color(0, 1, 0), 0.01f);

  frame = draw(f, &r);
  EXPECT_EQ(r.stats.meshUploads, 0) << "an unchanged mesh is not uploaded again";

  // Two edits in one frame (as tyre marks grow): still one upload.
  MeshData* edit = resources().editMesh(mesh);
  ASSERT_NE(edit, nullptr);
  for (Vec3& p : edit->positions) p.x += 1.5f;
  // Positions are written straight into the stored mesh, so this call is what marks them as
  // needing a new upload.
  resources().markMeshChanged(mesh);
  for (Vec3& p : edit->positions) p.x += 1.5f;
  resources().markMeshChanged(mesh);
  frame = draw(f, &r);
  EXPECT_EQ(r.stats.meshUploads, 1);
  // Two shifts of 1.5 move the quad from -1..1 to 2..4. Had only the first edit reached the GPU it
  // would span 0.5..2.5 and the sample at x = 3 would be black.
  EXPECT_COLOR_NEAR(pixel(frame, 0), Color::black(), 0.01f);
  EXPECT_COLOR_NEAR(pixel(frame, 3), Color(0, 1, 0), 0.01f);
}

TEST_F(GlPipelineTest, AntialiasingSwitchesAtRunTimeInOurOwnFramebuffer) {
  const MeshHandle box = resources().createMesh(primitives::box({3, 3, 3}));
  FrameDescription f;
  f.cameras.push_back(blackBackgroundCamera());
  // The 20 degree roll makes the edges cross pixels at a slant. Upright edges could fall exactly
  // between pixels and leave no partly covered ones to count.
  f.items.push_back(unlitItem(box, Matrix4::trs({0, 0, 8}, rollDegrees(20)), Color::white()));
  const int limit = renderer().maxAntialiasing();
  // The order goes up, down, off and up again, so every change of the sample count has to take
  // effect on a running renderer.
  for (int samples : {0, 4, 2, 0, 8}) {
    SCOPED_TRACE("samples " + std::to_string(samples));
    RenderSettings s = renderer().settings();
    s.antialiasing = samples;
    renderer().setSettings(s);
    testing::LogCapture quiet;
    const Texture frame = draw(f);
    // A request above the limit is lowered, not rejected: with a limit of 4, asking for 8 must
    // give 4.
    const int expected = std::min(samples, limit);
    EXPECT_EQ(renderer().antialiasingInUse(), expected);
    int partial = 0;  // edge pixels between black and white
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const float v = frame.getPixel(x, y).r;
        if (v > 0.05f && v < 0.95f) ++partial;
      }
    if (expected == 0)
      EXPECT_EQ(partial, 0);
    else
      EXPECT_GT(partial, 20);
  }
}

TEST_F(GlPipelineTest, ResolutionCapShrinksTheRenderSizeOnTheNextFrame) {
  RenderSettings s = renderer().settings();
  s.resolutionCap = 80;
  renderer().setSettings(s);
  FrameDescription f;
  f.cameras.push_back(blackBackgroundCamera());
  // The size is read after a draw because a new cap counts from the next frame.
  draw(f);
  EXPECT_EQ(renderer().renderSize(), (RenderSize{80, 60}));
  const Texture frame = renderer().readFrame();
  EXPECT_EQ(frame.width(), 80);
  EXPECT_EQ(frame.height(), 60);
  // A cap the window already fits within leaves the render size at the window's own; it does not
  // enlarge it.
  s.resolutionCap = 1280;
  renderer().setSettings(s);
  draw(f);
  EXPECT_EQ(renderer().renderSize(), (RenderSize{kWidth, kHeight}));
}

TEST_F(GlPipelineTest, ScreenshotIsThePngOfTheFrameWithTheTopRowFirst) {
  const MeshHandle box = resources().createMesh(primitives::box());
  FrameDescription f;
  f.cameras.push_back(blackBackgroundCamera());
  // A marker in the lower left only.
  f.items.push_back(unlitItem(box, Matrix4::trs({-2.5f, -1.5f, 5}, {}), {1, 0.5f, 0}));
  const Texture frame = draw(f);
  const std::string path = ::testing::TempDir() + "render_screenshot_test.png";
  ASSERT_TRUE(renderer().saveScreenshot(path));

  int w = 0, h = 0, n = 0;
  // The last argument forces four channels whatever the file holds, which is why the pixel offset
  // below multiplies by 4.
  unsigned char* raw = stbi_load(path.c_str(), &w, &h, &n, 4);  // top row first
  ASSERT_NE(raw, nullptr);
  ASSERT_EQ(w, frame.width());
  ASSERT_EQ(h, frame.height());
  int mismatches = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color c = frame.getPixel(x, y);
      // getPixel counts rows from the bottom and the PNG from the top, so y = 0 is compared with
      // row h - 1.
      const unsigned char* p = raw + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
      // Adding 0.5 rounds to the nearest byte. Plain truncation could turn 127.999 into 127 and
      // break the exact comparison.
      if (std::abs(p[0] - static_cast<int>(c.r * 255 + 0.5f)) > 0 || std::abs(p[1] - static_cast<int>(c.g * 255 + 0.5f)) > 0)
        ++mismatches;
    }
  stbi_image_free(raw);
  EXPECT_EQ(mismatches, 0);
  // The comparison above would also pass if both images were blank or flipped alike, so the
  // marker's place is checked separately.
  bool any = false;  // the marker really is in the lower-left quarter
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w / 2; ++x) any = any || frame.getPixel(x, y).r > 0.9f;
  EXPECT_TRUE(any);
  std::remove(path.c_str());
}

TEST_F(GlPipelineTest, DrawCountsAndVisibilityMatchTheNullRenderer) {
  const MeshHandle box = resources().createMesh(primitives::box());
  const MeshHandle ground = resources().createMesh(primitives::plane(50, 50, 2));
  FrameDescription f;
  CameraDesc main;
  main.position = {0, 5, -15};
  // A half angle of 0.15 radians pitches the camera down by 0.3, about 17 degrees, toward the
  // ground and the boxes.
  main.rotation = {std::sin(0.15f), 0, 0, std::cos(0.15f)};
  main.cullingMask = ~(1u << 9);
  CameraDesc ui = blackBackgroundCamera();
  ui.projection = Projection::Orthographic;
  ui.clear = ClearMode::DepthOnly;
  ui.depth = 1;
  // The two masks are exact complements, so no item can be seen by both cameras.
  ui.cullingMask = 1u << 9;
  f.cameras = {main, ui};
  f.items.push_back(unlitItem(ground, Matrix4::identity(), {0.5f, 0.5f, 0.5f}));
  for (int i = 0; i < 30; ++i) {
    // Six columns and five rows: x runs from -7.5 to 7.5 and z from 0 to 12.
    DrawItem it = unlitItem(box, Matrix4::trs({static_cast<float>(i % 6) * 3 - 7.5f, 0.5f, static_cast<float>(i / 6) * 3}, {}),
                            i % 3 == 0 ? Color(1, 0, 0) : Color(0, 0, 1));
    it.material.shading = Shading::Lit;
    f.items.push_back(it);
  }
  DrawItem behind = unlitItem(box, Matrix4::trs({0, 0, -40}, {}), {1, 1, 1});
  f.items.push_back(behind);
  DrawItem glass = unlitItem(box, Matrix4::trs({0, 1, -5}, {}), {1, 1, 1});
  glass.material = Material::transparent({0.5f, 0.5f, 1, 0.5f});
  f.items.push_back(glass);
  DrawItem label = unlitItem(box, Matrix4::trs({0, 0, 5}, {}), {1, 1, 0});
  label.layer = 9;
  f.items.push_back(label);
  const BillboardParticle sparks[3] = {{{0, 2, 0}, 0.5f}, {{1, 2, 0}, 0.5f}, {{2, 2, 0}, 0.5f}};
  f.particles.push_back({sparks, Material::additive({1, 0.5f, 0})});
  LineStrip trail;
  trail.points = {{-2, 0.1f, 0}, {0, 0.1f, 2}, {2, 0.1f, 0}};
  f.lines.push_back(trail);
  f.debugLines.push_back({{0, 0, 0}, {0, 3, 0}, {0, 1, 0}});

  FrameResult gl;
  draw(f, &gl);
  // Resources, size and settings must all match the GL renderer's, since culling and the shadow
  // plan are compared draw for draw.
  NullRenderer null(resources(), kWidth, kHeight, renderer().settings());
  const FrameResult planned = null.render(f);
  EXPECT_EQ(gl.stats.drawCalls, planned.stats.drawCalls);
  EXPECT_EQ(gl.stats.triangles, planned.stats.triangles);
  EXPECT_EQ(gl.stats.shadowDrawCalls, planned.stats.shadowDrawCalls);
  EXPECT_EQ(gl.stats.shadowTriangles, planned.stats.shadowTriangles);
  // Keeps the shadow comparisons from passing as zero against zero.
  EXPECT_GT(gl.stats.shadowDrawCalls, 0);
  EXPECT_EQ(gl.visibleCameras, planned.visibleCameras);
  // Indices follow the order of pushing: ground 0, boxes 1 to 30, the one behind 31, glass 32,
  // label 33. Adding an item earlier shifts them.
  EXPECT_FALSE(gl.visible(31)) << "the box behind the camera";
  // Each camera owns the bit of its list index, so 2 means camera 1 and no other.
  EXPECT_EQ(gl.visibleCameras[33], 2u) << "the label is seen by the interface camera only";
}

TEST_F(GlPipelineTest, ParticlesLinesAndDebugLinesAppearWhereTheyAre) {
  FrameDescription f;
  f.cameras.push_back(blackBackgroundCamera());
  // The batch below is given a span over this one particle, so it has to stay alive until the
  // frame is drawn.
  const BillboardParticle spark{{0, 0, 5}, 1.0f, {0, 0, 1, 1}};
  f.particles.push_back({std::span<const BillboardParticle>(&spark, 1), Material::additive(Color::white())});
  LineStrip line;
  line.points = {{-3, -1.2f, 5}, {3, -1.2f, 5}};
  line.startWidth = line.endWidth = 0.4f;
  line.material = Material::unlit({1, 0, 0});
  f.lines.push_back(line);
  f.debugLines.push_back({{-3, 1.2f, 5}, {3, 1.2f, 5}, {0, 1, 0}});
  const Texture frame = draw(f);
  const CameraView view = computeCameraView(f.cameras[0], kWidth, kHeight);
  auto at = [&](Vec3 p) {
    const Vec3 s = worldToScreenPoint(view, p);
    return frame.getPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // Additive blending adds to what is there, so the particle's blue shows unchanged only because
  // the background is black.
  EXPECT_COLOR_NEAR(at({0, 0, 5}), Color(0, 0, 1), 0.01f);
  EXPECT_COLOR_NEAR(at({1.5f, -1.2f, 5}), Color(1, 0, 0), 0.01f);
  // A debug line is one pixel thick: look one row either side of its projection.
  const Vec3 s = worldToScreenPoint(view, {0, 1.2f, 5});
  float best = 0;
  for (int dy = -1; dy <= 1; ++dy) best = std::max(best, frame.getPixel(static_cast<int>(s.x), static_cast<int>(s.y) + dy).g);
  EXPECT_GT(best, 0.9f);
}

TEST_F(GlPipelineTest, DebugLinesBehindAWallShowOnlyWhenDrawnOnTop) {
  FrameDescription f;
  f.cameras.push_back(blackBackgroundCamera());
  const MeshHandle wall = resources().createMesh(primitives::box({4, 4, 0.2f}));
  // The wall is pure red, so any green read at the sample point must come from the line.
  f.items.push_back(unlitItem(wall, Matrix4::trs({0, 0, 5}, {}), {1, 0, 0}));
  f.debugLines.push_back({{-1, 0, 8}, {1, 0, 8}, {0, 1, 0}});
  const CameraView view = computeCameraView(f.cameras[0], kWidth, kHeight);
  const Vec3 s = worldToScreenPoint(view, {0, 0, 8});
  auto greenest = [&](const Texture& frame) {
    float best = 0;
    for (int dy = -1; dy <= 1; ++dy) best = std::max(best, frame.getPixel(static_cast<int>(s.x), static_cast<int>(s.y) + dy).g);
    return best;
  };
  EXPECT_LT(greenest(draw(f)), 0.1f) << "depth tested: the wall hides the line";
  f.debugLinesOnTop = true;
  // Only the flag differs between the two draws. Finding the line here also proves that the first
  // check looked at the right pixels.
  EXPECT_GT(greenest(draw(f)), 0.9f) << "on top: drawn over the wall";
}

}  // namespace
}  // namespace zuvo::render
