/*
 * Describes the sprite's fields and its size check to the type system, and hands each enabled
 * sprite to the render module if one is found.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/render_module.h"

namespace zuvo {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& b) {
  b.name("SpriteRenderer")
      .field("texture", &SpriteRenderer::texture)
      .field("color", &SpriteRenderer::color)
      .field("size", &SpriteRenderer::size)
      .field("pivot", &SpriteRenderer::pivot)
      .validate([](const SpriteRenderer& s, std::vector<std::string>& errors) {
        // Written as a negated test so that NaN sizes are reported too.
        if (!(s.size.x > 0 && s.size.y > 0)) errors.push_back("size must be positive");
      });
}

void SpriteRenderer::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
}

}  // namespace zuvo
