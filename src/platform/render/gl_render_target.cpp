/*
 * Owns the off-screen image a frame is drawn into and moves it to the window or to memory. ensure
 * must run before drawing and rebuilds the buffers when the size or requested sample count
 * changes. A frame then goes through bindForDrawing, resolve and present in that order, because
 * present and readPixels read the single-sample buffer, which holds a multisampled frame only
 * after resolve.
 */
#include "platform/render/gl_render_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/render/render_log.h"

namespace zuvo::render {

GlRenderTarget::~GlRenderTarget() { release(); }

int GlRenderTarget::maxSamples() {
  GLint n = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &n);
  return n;
}

// Zeroing the ids makes a second call harmless and lets ensure, resolve and bindForDrawing use
// them to tell which buffers exist.
void GlRenderTarget::release() {
  if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
  if (msColor_) glDeleteRenderbuffers(1, &msColor_);
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  msFbo_ = msColor_ = msDepth_ = fbo_ = color_ = depth_ = 0;
}

bool GlRenderTarget::build(int samples) {
  release();
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::error("render", "the frame buffer is incomplete");
    return false;
  }
  // The single-sample buffer built above stays in both cases; with multisampling it becomes the
  // destination of resolve.
  if (samples > 0) {
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glGenRenderbuffers(1, &msColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    glGenRenderbuffers(1, &msDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log::error("render", "the " + std::to_string(samples) + "x multisampled frame buffer is incomplete; antialiasing off");
      // Only the multisampled set is dropped. With msFbo_ back at 0, bindForDrawing falls through
      // to the plain buffer and samples_ reports 0.
      glDeleteFramebuffers(1, &msFbo_);
      glDeleteRenderbuffers(1, &msColor_);
      glDeleteRenderbuffers(1, &msDepth_);
      msFbo_ = msColor_ = msDepth_ = 0;
      samples = 0;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  samples_ = samples;
  return true;
}

int GlRenderTarget::ensure(int width, int height, int samples) {
  width = std::max(1, width);
  height = std::max(1, height);
  samples = std::max(0, samples);
  // Compares with the requested count, not the one in use, which may be lower. Asking for 8 on a
  // GPU limited to 4 stores requested_ 8 and samples_ 4; testing samples_ would rebuild the
  // buffers every frame.
  if (width == width_ && height == height_ && samples == requested_ && fbo_) return samples_;
  int use = samples;
  const int limit = maxSamples();
  if (use > limit) {
    warnOnce("msaa-limit", "antialiasing " + std::to_string(samples) + "x exceeds the GPU's " + std::to_string(limit) +
                               "x; using " + std::to_string(limit) + "x");
    use = limit;
  }
  // One sample smooths nothing, so the extra buffers and the resolve are saved.
  if (use == 1) use = 0;
  width_ = width;
  height_ = height;
  requested_ = samples;
  build(use);
  return samples_;
}

void GlRenderTarget::bindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
}

void GlRenderTarget::resolve() const {
  if (!msFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // Resolving a multisampled buffer needs source and destination rectangles of equal size, so any
  // scaling is left to present.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTarget::present(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test also clips blits, so a rectangle left by a camera pass would cut the image.
  glDisable(GL_SCISSOR_TEST);
  // At equal size each pixel maps to one pixel and needs no filtering; otherwise linear filtering
  // smooths the scaling.
  const bool same = windowWidth == width_ && windowHeight == height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlRenderTarget::readPixels() const {
  std::vector<uint8_t> px(static_cast<size_t>(width_) * height_ * 4);
  // Without a buffer the result is zero-filled, and empty before the first ensure, when both sizes
  // are 0.
  if (!fbo_) return px;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return px;
}

}  // namespace zuvo::render
