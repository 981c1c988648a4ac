#pragma once
// The directional light's depth map (1024 or 2048 texels square, 24-bit
// depth, hardware compare for filtered lookups; 4 or 16 MB). Outside the map
// everything reads as lit. Needs a current GL context for its whole life.
namespace zuvo::render {

class GlShadowMap {
 public:
  GlShadowMap() = default;
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // (Re)creates the map when the size changes; false when the driver refuses.
  bool ensure(int size);
  // Binds the map as the draw target, sets the viewport and clears the depth.
  void beginRendering() const;
  unsigned int texture() const { return texture_; }
  int size() const { return size_; }

 private:
  void release();
  unsigned int fbo_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace zuvo::render
