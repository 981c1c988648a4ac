#pragma once
// The OpenGL 3.3 core renderer. Per frame: uploads changed meshes and
// textures, plans the frame (see frame_plan.h), draws the directional
// light's shadow map, then each camera in depth order into our own
// (optionally multisampled) framebuffer at the capped render size, and
// scales the result onto the window. The caller swaps the window's buffers.
// Left-handed world: clockwise front faces (glFrontFace(GL_CW)).
// Needs the window's context current on this thread; destroy it before the window.
#include <memory>
#include <string>

#include "platform/render/render_resources.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace zuvo::render {

class Window;

class GlRenderer final : public Renderer {
 public:
  // Null (with an error line) when the context is too old or a shader fails.
  static std::unique_ptr<GlRenderer> create(Window& window, const RenderResources& resources,
                                            const RenderSettings& settings = {});
  ~GlRenderer() override;

  FrameResult render(const FrameDescription& frame) override;
  void setSettings(const RenderSettings& settings) override;
  const RenderSettings& settings() const override;
  RenderSize renderSize() const override;
  bool drawsPixels() const override { return true; }

  // The last frame drawn, at render size, row 0 at the bottom.
  Texture readFrame() const;
  // readFrame written as PNG; false (error line) on failure.
  bool saveScreenshot(const std::string& path) const;
  // Blocks until the GPU has finished every frame issued so far (benchmarks).
  void finish() const;
  // Samples of the multisampled framebuffer in use (0 = off).
  int antialiasingInUse() const;
  // The largest sample count the GPU allows for our framebuffer (8 at most).
  int maxAntialiasing() const;

 private:
  GlRenderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zuvo::render
