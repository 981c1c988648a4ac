#pragma once
// Scene loading by name or build index, reloading the active scene, and the
// active scene's name (which is the stage key on a stage).
#include <string>
#include <string_view>

namespace zuvo::MySceneLoader {

std::string loadedLevelName();
void LoadLevel(std::string_view sceneName);
void LoadLevel(int buildIndex);
// Loads the active scene again by its name: the stage replays from scratch.
void Reload();

}  // namespace zuvo::MySceneLoader
