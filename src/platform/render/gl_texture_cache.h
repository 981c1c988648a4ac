#pragma once
// GPU copies of the textures in RenderResources (RGBA8, mipmapped when
// asked), a 1x1 white stand-in for "no texture", and the sky cube map built
// from six face textures. Needs a current GL context for its whole life.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/render_resources.h"

namespace zuvo::render {

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Uploads changed textures, frees destroyed ones; returns the uploads.
  int sync(const RenderResources& resources);
  // The GL name for a texture, or the white texture for an empty or stale handle.
  unsigned int get(TextureHandle h) const;
  unsigned int white() const { return white_; }
  // The cube map for these faces (+x, -x, +y, -y, +z, -z), rebuilt when any
  // face changes; 0 (with a warning) when a face is missing, not square, or
  // sizes differ.
  unsigned int cube(const std::array<TextureHandle, 6>& faces, const RenderResources& resources);

 private:
  struct GpuTexture {
    unsigned int name = 0;
    uint32_t generation = 0;
    uint64_t version = 0;
  };
  std::vector<GpuTexture> textures_;
  unsigned int white_ = 0;
  unsigned int cube_ = 0;
  std::array<TextureHandle, 6> cubeFaces_{};
  std::array<uint64_t, 6> cubeVersions_{};
  bool cubeFailed_ = false;
};

}  // namespace zuvo::render
