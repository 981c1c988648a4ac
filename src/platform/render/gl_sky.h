#pragma once
// Draws the sky behind a camera's view: a screen-covering triangle whose
// colour comes from the view direction, either a gradient (bottom, horizon,
// top by elevation) or a cube map. Drawn first in its viewport without depth.
// Needs a current GL context for its whole life.
#include "platform/render/camera.h"
#include "platform/render/frame_description.h"
#include "platform/render/gl_shader_program.h"

namespace zuvo::render {

class GlSky {
 public:
  GlSky() = default;
  ~GlSky();
  GlSky(const GlSky&) = delete;
  GlSky& operator=(const GlSky&) = delete;

  bool init();
  // cubeTexture 0 shows the gradient.
  void draw(const CameraView& view, const Sky& sky, unsigned int cubeTexture);

 private:
  GlShaderProgram program_;
  unsigned int vao_ = 0;
};

}  // namespace zuvo::render
