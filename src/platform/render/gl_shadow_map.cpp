/*
 * Owns the depth texture and framebuffer that the shadow pass draws into and the surface shader
 * samples. ensure() must have succeeded before beginRendering(), which leaves the shadow
 * framebuffer and viewport set, so the caller has to select its own target afterwards.
 */
#include "platform/render/gl_shadow_map.h"

#include <epoxy/gl.h>

#include "platform/core/log.h"

namespace zuvo::render {

GlShadowMap::~GlShadowMap() { release(); }

void GlShadowMap::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = texture_ = 0;
  size_ = 0;
}

bool GlShadowMap::ensure(int size) {
  if (size == size_ && fbo_) return true;
  release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  // With the LEQUAL compare, a border depth of 1 passes every reference depth up to 1.
  const float border[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // With no colour attachment, a draw or read buffer still selected would make the framebuffer
  // incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    log::error("render", "the shadow map frame buffer is incomplete; shadows off");
    release();
    return false;
  }
  // Recorded only on success, so a failed size is tried again on the next call.
  size_ = size;
  return true;
}

void GlShadowMap::beginRendering() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys both the depth mask and the scissor; GlSky::draw, for one, leaves depth writes
  // off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace zuvo::render
