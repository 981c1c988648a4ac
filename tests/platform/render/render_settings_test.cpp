// Render settings: the resolution cap and the snapping of bad values.
#include <gtest/gtest.h>

#include "platform/render/render_settings.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

TEST(RenderSettings, CapScalesTheLongSideAndRoundsHalfToEven) {
  struct Case {
    int w, h, cap;
    RenderSize expected;
  };
  // The scale is cap / long side and applies to both sides: 2000x3000 gives 2000 x 1280 / 3000 =
  // 853.3, so 853. For 3000x1 the short side comes to 0.43 and would round to 0, so it is raised
  // to 1. A cap of 0 means no cap, and sizes of zero or less become 1.
  const Case cases[] = {{2560, 1441, 1280, {1280, 720}},  // 720.5 rounds to even
                        {1920, 1080, 1280, {1280, 720}},
                        {1280, 720, 1280, {1280, 720}},
                        {720, 1280, 1280, {720, 1280}},
                        {2000, 3000, 1280, {853, 1280}},
                        {3000, 1, 1280, {1280, 1}},  // never below one pixel
                        {3840, 2160, 0, {3840, 2160}},
                        {0, -5, 1280, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " cap " + std::to_string(c.cap));
    EXPECT_EQ(capRenderSize(c.w, c.h, c.cap), c.expected);
  }
}

TEST(RenderSettings, WindowPointsBecomeBottomLeftRenderPixels) {
  const RenderSize window{2560, 1440}, render{1280, 720};
  EXPECT_EQ(windowToRenderPoint({0, 0}, window, render), (Vec2{0, 720})) << "top-left corner";
  EXPECT_EQ(windowToRenderPoint({2560, 1440}, window, render), (Vec2{1280, 0}));
  // y is flipped before it is scaled: (1440 - 1439) x 720 / 1440 = 0.5, and x is 1 x 1280 / 2560 =
  // 0.5.
  EXPECT_EQ(windowToRenderPoint({1, 1439}, window, render), (Vec2{0.5f, 0.5f})) << "near the bottom-left corner";
  EXPECT_EQ(windowToRenderPoint({10, 20}, render, render), (Vec2{10, 700})) << "uncapped: only the flip";
}

TEST(RenderSettings, OutOfRangeValuesSnapToAllowedOnesWithAWarning) {
  testing::LogCapture logs;
  RenderSettings bad;
  bad.qualityLevel = 7;
  bad.shadowMapSize = 3000;
  bad.antialiasing = 3;
  bad.resolutionCap = -1;
  bad.shadowDistance = 0;
  const RenderSettings s = sanitizeSettings(bad);
  EXPECT_EQ(s.qualityLevel, 1);
  EXPECT_EQ(s.shadowMapSize, 2048);
  EXPECT_EQ(s.antialiasing, 4);
  EXPECT_EQ(s.resolutionCap, 0);
  EXPECT_GT(s.shadowDistance, 0);
  // One line for each of the five bad fields, so none is corrected silently and none is reported
  // twice.
  EXPECT_EQ(logs.lines.size(), 5u);
  logs.lines.clear();
  // Guards the defaults too: one outside its allowed range would be changed here and logged.
  EXPECT_EQ(sanitizeSettings(RenderSettings{}), RenderSettings{});
  EXPECT_TRUE(logs.lines.empty()) << "defaults are valid";
}

}  // namespace
}  // namespace zuvo::render
