#pragma once
// The material a renderer component draws with, as game code sees it: a
// small value naming its texture, so it does not depend on any render
// module. Renderers share one until the first write through material()
// makes a copy for that renderer alone (see MeshRenderer).
#include <string>

#include "platform/math/vector.h"

namespace zuvo {

enum class SurfaceType {
  Lit,             // ambient, the directional light with its shadow, point lights
  Unlit,           // colour x texture as is
  Transparent,     // unlit, alpha blended, drawn after opaque surfaces
  TransparentLit,  // lit, alpha blended
  Additive,        // unlit, added to the frame (glows, beams)
};

struct Material {
  SurfaceType surface = SurfaceType::Lit;
  Color color = Color::white();  // gamma space; alpha may exceed 1 for additive glows
  std::string texture;           // a TextureLibrary name; empty = none
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};  // uv' = uv * scale + offset
  bool fog = true;          // affected by the scene fog

  bool operator==(const Material&) const = default;
};

}  // namespace zuvo
