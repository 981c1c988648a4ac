#pragma once
// The framebuffers a frame is drawn into: a multisampled one when
// antialiasing is on (2/4/8 samples, clamped to the GPU), resolved into a
// single-sample colour texture, which is then scaled to the window (the
// resolution cap) and read back for screenshots. Changing size or samples
// rebuilds the buffers on the next frame. Memory: (4 + 4) bytes per pixel
// per sample plus 8 per pixel for the resolved copy.
#include <cstdint>
#include <vector>

namespace zuvo::render {

class GlRenderTarget {
 public:
  GlRenderTarget() = default;
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  // Returns the sample count in use (0 = none); falls back to 0 with an
  // error line if the driver rejects the multisampled buffers.
  int ensure(int width, int height, int samples);
  void bindForDrawing() const;
  // Copies the multisampled image into the resolved one (no-op without MSAA).
  void resolve() const;
  // Scales the resolved image onto the default framebuffer.
  void present(int windowWidth, int windowHeight) const;
  // RGBA8 of the resolved image, bottom row first.
  std::vector<uint8_t> readPixels() const;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  static int maxSamples();

 private:
  void release();
  bool build(int samples);
  int width_ = 0, height_ = 0, samples_ = -1, requested_ = -1;
  unsigned int msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
  unsigned int fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace zuvo::render
