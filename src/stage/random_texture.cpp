/*
 * Chooses a texture name in Start, from the round manager or the prop's own list, and applies it
 * to the renderer.
 */
#include "stage/random_texture.h"

#include "platform/math/random.h"
#include "platform/render/mesh_renderer.h"
#include "round/general_manager.h"

namespace zuvo {

void RandomTexture::describe(TypeBuilder<RandomTexture>& b) {
  b.name("RandomTexture").field("useDefaultSet", &RandomTexture::useDefaultSet).field("customSet", &RandomTexture::customSet);
}

void RandomTexture::Start() {
  std::string texture;
  if (useDefaultSet) {
    // With useDefaultSet on, customSet is not consulted, even when there is no manager.
    if (const GeneralManager* gm = GeneralManager::Instance.get()) texture = gm->getRandomTexture();
  } else if (!customSet.empty()) {
    texture = customSet[static_cast<size_t>(effectsRandom().Range(0, static_cast<int>(customSet.size())))];
  }
  if (texture.empty()) return;
  if (auto* renderer = getComponent<MeshRenderer>()) renderer->material().texture = texture;
}

}  // namespace zuvo
