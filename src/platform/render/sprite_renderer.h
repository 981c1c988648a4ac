#pragma once
// The SpriteRenderer component: a flat textured card in its object's xy
// plane, facing -z (seen by a camera looking along +z), alpha blended and
// unlit. Size in metres; the pivot (0..1 from the bottom left) sits at the
// object's origin. Colour multiplies the texture (fades write it directly).
#include <string>

#include "platform/render/renderer_component.h"

namespace zuvo {

class SpriteRenderer : public Renderer {
 public:
  static void describe(TypeBuilder<SpriteRenderer>& b);
  void OnEnable() override;

  std::string texture;  // a TextureLibrary name; empty = a plain card
  Color color = Color::white();
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace zuvo
