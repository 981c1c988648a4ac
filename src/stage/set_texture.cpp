/*
 * Chooses one texture index at start, from the mode or from the loaded level's name, and writes
 * that entry into the renderer's material.
 */
#include "stage/set_texture.h"

#include "common/my_scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "stage/stage_look.h"

namespace zuvo {

void SetTexture::describe(TypeBuilder<SetTexture>& b) { b.name("SetTexture").field("textures", &SetTexture::textures); }

void SetTexture::Start() {
  if (textures.empty()) return;
  const bool apocalypse = zuvocalypseOn();
  const int index = apocalypse ? kApocalypseTexture : stageLookFor(MySceneLoader::loadedLevelName()).texture;
  // The upper bound is enough: the look table's texture indices run from 0 to 17 and
  // kApocalypseTexture is 4, so none is negative.
  if (index >= static_cast<int>(textures.size())) {
    log::warn("stage", "SetTexture on '" + gameObject().name() + "' has no texture " + std::to_string(index) +
                           "; it keeps its own");
  } else if (auto* renderer = getComponent<MeshRenderer>()) {
    renderer->material().texture = textures[static_cast<size_t>(index)];
  }
  if (apocalypse) Engine::current().destroy(this);
}

}  // namespace zuvo
