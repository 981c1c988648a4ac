/*
 * Paints the sky over the current viewport with one attribute-free triangle; init must succeed
 * before draw, which leaves depth testing, depth writes, blending and culling off for whatever is
 * drawn next.
 */
#include "platform/render/gl_sky.h"

#include <epoxy/gl.h>

#include "platform/render/gl_shader_sources.h"

namespace zuvo::render {

GlSky::~GlSky() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlSky::init() {
  glGenVertexArrays(1, &vao_);  // no attributes: the vertex shader makes the triangle
  if (!program_.build("sky", glsl::kSkyVertex, glsl::kSkyFragment)) return false;
  program_.use();
  // Units 2 and 3 match the bindings in draw; the program keeps these values, so setting them once
  // is enough.
  program_.set("uCube", 2);
  program_.set("uPanorama", 3);
  return true;
}

void GlSky::draw(const CameraView& view, const Sky& sky, unsigned int cube, unsigned int panorama) {
  program_.use();
  program_.setMatrix("uInverseViewProjection", view.inverseViewProjection.m.data());
  program_.set("uMode", cube ? 1 : panorama ? 2 : 0);
  program_.setRgb("uTop", sky.top);
  program_.setRgb("uHorizon", sky.horizon);
  program_.setRgb("uBottom", sky.bottom);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, panorama);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // The core profile requires a bound vertex array even without attributes.
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace zuvo::render
