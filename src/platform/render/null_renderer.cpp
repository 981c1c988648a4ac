/*
 * Runs frame planning without drawing: renderInto derives the capped render size, plans the frame
 * into the kept plan_ and copies out its statistics and visible cameras.
 */
#include "platform/render/null_renderer.h"

#include "platform/core/log.h"
#include "platform/render/frame_plan.h"

namespace zuvo::render {

NullRenderer::NullRenderer(const RenderResources& resources, int w, int h, const RenderSettings& settings)
    : resources_(resources), settings_(sanitizeSettings(settings)), screenWidth_(w), screenHeight_(h) {
  // Repeats the assignment to apply the size check, which must come before size_ is derived from
  // the members.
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
  FrameResult result;
  renderInto(frame, result);
  return result;
}

void NullRenderer::renderInto(const FrameDescription& frame, FrameResult& out) {
  // Recomputed for each frame because setScreenSize and setSettings only store their values;
  // renderSize() reports the old size until then.
  size_ = capRenderSize(screenWidth_, screenHeight_, settings_.resolutionCap);
  planFrame(frame, resources_, size_, settings_, plan_);
  out.stats = plan_.stats;
  out.visibleCameras.assign(plan_.visibleCameras.begin(), plan_.visibleCameras.end());
}

}  // namespace zuvo::render
