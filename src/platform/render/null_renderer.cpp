/*
 * Runs the planning half of a frame without drawing: render() works out the capped size, plans
 * against the shared resources and returns the plan's statistics and visible cameras. Size and
 * settings changes are only stored, and take hold at the next render().
 */
#include "platform/render/null_renderer.h"

#include "platform/core/log.h"
#include "platform/render/frame_plan.h"

namespace zuvo::render {

NullRenderer::NullRenderer(const RenderResources& resources, int w, int h, const RenderSettings& settings)
    : resources_(resources), settings_(sanitizeSettings(settings)), screenWidth_(w), screenHeight_(h) {
  // Repeats the assignment so that a non-positive size is replaced before capRenderSize() reads
  // it.
  setScreenSize(w, h);
  size_ = capRenderSize(screenWidth_, screenHeight_, settings_.resolutionCap);
}

void NullRenderer::setScreenSize(int w, int h) {
  if (w < 1 || h < 1) {
    log::warn("render", "virtual screen size must be positive; using 1280x720");
    w = 1280;
    h = 720;
  }
  screenWidth_ = w;
  screenHeight_ = h;
}

void NullRenderer::setSettings(const RenderSettings& settings) {
  settings_ = sanitizeSettings(settings);
}

FrameResult NullRenderer::render(const FrameDescription& frame) {
  size_ = capRenderSize(screenWidth_, screenHeight_, settings_.resolutionCap);
  FramePlan plan = planFrame(frame, resources_, size_, settings_);
  FrameResult result;
  result.stats = plan.stats;
  result.visibleCameras = std::move(plan.visibleCameras);
  return result;
}

}  // namespace zuvo::render
