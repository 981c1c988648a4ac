#pragma once
// Helpers shared by the render tests: log capture, colour comparison and a
// GL renderer on a hidden window that the GL suites share.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/warning_capture.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render_resources.h"
#include "platform/render/window.h"

namespace zuvo::render::testing {

using LogCapture = ::zuvo::test_support::WarningCapture;

inline float colorDistance(Color a, Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

inline std::string describe(Color c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return buf;
}

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                                 \
  EXPECT_LE(::zuvo::render::testing::colorDistance((actual), (expected)), (tolerance))                 \
      << "actual " << ::zuvo::render::testing::describe(actual) << " expected "                         \
      << ::zuvo::render::testing::describe(expected)

// One hidden window and GL renderer per test suite. Creating either failing
// is a test failure, never a skip: the offscreen driver provides GL here.
class GlSuite : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  static void SetUpTestSuite() {
    WindowConfig cfg;
    cfg.title = "render test";
    cfg.width = kWidth;
    cfg.height = kHeight;
    cfg.hidden = true;
    cfg.vsync = false;
    window_ = Window::create(cfg).release();
    if (window_) {
      resources_ = new RenderResources();
      renderer_ = GlRenderer::create(*window_, *resources_).release();
    }
  }
  static void TearDownTestSuite() {
    delete renderer_;
    delete resources_;
    delete window_;
    renderer_ = nullptr;
    resources_ = nullptr;
    window_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(window_, nullptr) << "no window/GL context from SDL's video driver";
    ASSERT_NE(renderer_, nullptr) << "the GL renderer could not be created";
    RenderSettings s;
    s.antialiasing = 0;
    s.qualityLevel = 1;
    renderer_->setSettings(s);
  }

  static Window& window() { return *window_; }
  static RenderResources& resources() { return *resources_; }
  static GlRenderer& renderer() { return *renderer_; }

  // Renders and returns the read-back frame.
  static Texture draw(const FrameDescription& f, FrameResult* result = nullptr) {
    FrameResult r = renderer_->render(f);
    if (result) *result = std::move(r);
    return renderer_->readFrame();
  }

 private:
  static inline Window* window_ = nullptr;
  static inline RenderResources* resources_ = nullptr;
  static inline GlRenderer* renderer_ = nullptr;
};

}  // namespace zuvo::render::testing
