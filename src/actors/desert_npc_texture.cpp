/*
 * Checks the livery index before it looks for a renderer, so a refused call leaves the material as
 * it was and says why in the log.
 */
#include "actors/desert_npc_texture.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo {

void DesertNPCTexture::describe(TypeBuilder<DesertNPCTexture>& b) {
  b.name("DesertNPCTexture")
      .field("automaalit", &DesertNPCTexture::automaalit)
      .field("kohde", &DesertNPCTexture::kohde)
      .message("SetPaint", &DesertNPCTexture::SetPaint);
}

void DesertNPCTexture::SetPaint(int index) {
  // The signed test must come before the cast to size_t below. With seven entries, 6 is accepted
  // and 7 or -1 is refused.
  if (index < 0 || index >= static_cast<int>(automaalit.size())) {
    log::warn("actors", gameObject().name() + ": no livery " + std::to_string(index) + " of " +
                            std::to_string(automaalit.size()) + "; paint kept");
    return;
  }
  MeshRenderer* renderer = kohde ? kohde.get() : getComponent<MeshRenderer>();
  if (!renderer) {
    log::warn("actors", gameObject().name() + ": no renderer to paint");
    return;
  }
  renderer->material().texture = automaalit[static_cast<size_t>(index)];
}

}  // namespace zuvo
