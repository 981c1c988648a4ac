#pragma once
// Handles to meshes and textures held by RenderResources: a slot plus a
// generation, so a handle to a destroyed resource resolves to nothing.
// Generation 0 is the empty handle. Plain values, free to copy.
#include <cstdint>

namespace zuvo::render {

struct MeshHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool valid() const { return generation != 0; }
  constexpr bool operator==(const MeshHandle&) const = default;
};

struct TextureHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool valid() const { return generation != 0; }
  constexpr bool operator==(const TextureHandle&) const = default;
};

}  // namespace zuvo::render
