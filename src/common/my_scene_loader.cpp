/*
 * Forwards scene requests to the current engine's scene manager, fetched anew on each call so that
 * no reference outlives a replaced engine.
 */
#include "common/my_scene_loader.h"

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"

namespace zuvo::MySceneLoader {

namespace {
SceneManager& scenes() { return Engine::current().scenes(); }
}  // namespace

std::string loadedLevelName() { return scenes().activeName(); }
void LoadLevel(std::string_view sceneName) { scenes().loadScene(sceneName); }
void LoadLevel(int buildIndex) { scenes().loadScene(buildIndex); }
void Reload() { scenes().loadScene(scenes().activeName()); }

}  // namespace zuvo::MySceneLoader
