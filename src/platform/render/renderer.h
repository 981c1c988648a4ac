#pragma once
// The renderer the engine calls once per frame: the GL renderer draws, the
// null renderer (--headless) only plans, so culling, visibility, statistics
// and screen conversions work the same with no GL at all. Both read meshes
// and textures from a RenderResources that must outlive them.
#include "platform/render/frame_description.h"
#include "platform/render/render_settings.h"

namespace zuvo::render {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Culls, draws (GL) and reports visibility and counts for this frame.
  virtual FrameResult render(const FrameDescription& frame) = 0;
  // The same into `out`, whose storage a renderer may reuse.
  virtual void renderInto(const FrameDescription& frame, FrameResult& out) { out = render(frame); }
  // Takes effect on the next render; bad values are fixed with a warning.
  virtual void setSettings(const RenderSettings& settings) = 0;
  virtual const RenderSettings& settings() const = 0;
  // The size, in render pixels, of the last frame drawn (before the first
  // frame: the size it will have). Screen points and rays use this size.
  virtual RenderSize renderSize() const = 0;
  virtual bool drawsPixels() const = 0;
};

}  // namespace zuvo::render
