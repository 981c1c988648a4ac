#pragma once
// How a surface is shaded: a small value (about 60 bytes) holding a texture
// handle, so a per-renderer copy is a plain copy. Colours are in gamma space
// and shown as given; alpha may exceed 1 (additive effects get brighter).
#include "platform/math/vector.h"
#include "platform/render/render_handles.h"

namespace zuvo::render {

enum class Shading : uint8_t {
  Lit,    // ambient + directional (with shadow) + point lights
  Unlit,  // colour x texture as is
};

enum class Blend : uint8_t {
  Opaque,       // depth write on, no blending
  Transparent,  // alpha blended, drawn back to front after opaque, no depth write
  Additive,     // rgb * alpha added to the frame, no depth write
};

struct Material {
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  Color color = Color::white();
  TextureHandle mainTexture;  // empty = plain white
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};    // uv' = uv * scale + offset
  bool fog = true;            // affected by the scene fog

  static Material make(Shading s, Blend b, Color c) {
    Material m;
    m.shading = s;
    m.blend = b;
    m.color = c;
    return m;
  }
  static Material lit(Color c = Color::white()) { return make(Shading::Lit, Blend::Opaque, c); }
  static Material unlit(Color c = Color::white()) { return make(Shading::Unlit, Blend::Opaque, c); }
  // Alpha blended; lit or not.
  static Material transparent(Color c, Shading s = Shading::Unlit) { return make(s, Blend::Transparent, c); }
  static Material additive(Color c) { return make(Shading::Unlit, Blend::Additive, c); }
  // Text and sprites: unlit, alpha blended, textured.
  static Material textured(TextureHandle t, Color c = Color::white()) {
    Material m = make(Shading::Unlit, Blend::Transparent, c);
    m.mainTexture = t;
    return m;
  }

  bool isTransparent() const { return blend != Blend::Opaque; }
  constexpr bool operator==(const Material&) const = default;
};

}  // namespace zuvo::render
