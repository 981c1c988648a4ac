#pragma once
// Draws the sky behind a camera's view: a screen-covering triangle whose
// colour comes from the view direction, either a gradient (bottom, horizon,
// top by elevation), a cube map or a panorama texture. Drawn first in its
// viewport without depth.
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
  // cubeTexture and panoramaTexture 0 show the gradient; a cube wins over a panorama.
  void draw(const CameraView& view, const Sky& sky, unsigned int cubeTexture, unsigned int panoramaTexture = 0);

 private:
  GlShaderProgram program_;
  unsigned int vao_ = 0;
};

}  // namespace zuvo::render
