/*
 * Both components mark their object to survive loads in Start, then compare the active scene's
 * name with a fixed list in every Update. The tests are opposite: DontDestroy ends on a listed
 * scene, DontDestroyUnless on an unlisted one.
 */
#include "round/scene_lifetime.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/engine.h"
#include "common/my_scene_loader.h"

namespace zuvo {

namespace {
template <size_t N>
bool activeSceneIsOneOf(const std::array<std::string_view, N>& names) {
  const std::string active = MySceneLoader::loadedLevelName();
  return std::find(names.begin(), names.end(), active) != names.end();
}

// Names must match exactly, including case, and the array size must change along with the list.
constexpr std::array<std::string_view, 2> kEndsStageObjects{"title", "selectStage"};
constexpr std::array<std::string_view, 6> kMenuScenes{"title", "credits", "customize",
                                                      "selectCar", "selectStage", "selectCarXmas"};

void keepAcrossLoads(Component& c) { Engine::current().dontDestroyOnLoad(&c.gameObject()); }
void destroyObject(Component& c) { Engine::current().destroy(&c.gameObject()); }
}  // namespace

void DontDestroy::Start() { keepAcrossLoads(*this); }

void DontDestroy::Update() {
  if (activeSceneIsOneOf(kEndsStageObjects)) destroyObject(*this);
}

void DontDestroyUnless::Start() { keepAcrossLoads(*this); }

void DontDestroyUnless::Update() {
  // A new menu scene has to be added to kMenuScenes, or entering it destroys the object.
  if (!activeSceneIsOneOf(kMenuScenes)) destroyObject(*this);
}

}  // namespace zuvo
