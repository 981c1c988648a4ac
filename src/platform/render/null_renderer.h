#pragma once
// The renderer for --headless runs: no window and no GL. It plans each frame
// against a virtual screen (same resolution cap as the GL renderer) and
// reports visibility and the draw calls/triangles a GL frame would issue.
// Cost: the plan only (culling and sorting).
#include "platform/render/frame_plan.h"
#include "platform/render/renderer.h"
#include "platform/render/render_resources.h"

namespace zuvo::render {

class NullRenderer final : public Renderer {
 public:
  NullRenderer(const RenderResources& resources, int screenWidth, int screenHeight,
               const RenderSettings& settings = {});
  FrameResult render(const FrameDescription& frame) override;
  // The same, into a result kept by the caller (no allocation once warm).
  void renderInto(const FrameDescription& frame, FrameResult& out) override;
  void setSettings(const RenderSettings& settings) override;
  const RenderSettings& settings() const override { return settings_; }
  RenderSize renderSize() const override { return size_; }
  bool drawsPixels() const override { return false; }

  // The virtual window size (the render size follows on the next frame).
  void setScreenSize(int width, int height);

 private:
  const RenderResources& resources_;
  RenderSettings settings_;
  int screenWidth_, screenHeight_;
  RenderSize size_;
  FramePlan plan_;  // kept, so planning reuses its storage
};

}  // namespace zuvo::render
