/*
 * Works on a copy of the renderer's environment: fog is settled first, then a sky name is looked
 * up in one of two lists, and the whole copy is handed back once. A missing sky does not stop the
 * fog change from being applied.
 */
#include "stage/sky_select.h"

#include "common/my_scene_loader.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"
#include "stage/stage_look.h"

namespace zuvo {

namespace {
constexpr Color kApocalypseFog{0.439f, 0, 0, 1};
constexpr float kApocalypseFogDensity = 0.01f;

// The result points into `list`, so it holds only while that list is unchanged; null means no such
// entry.
const std::string* skyAt(const std::vector<std::string>& list, int index, const char* listName) {
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
  log::warn("stage", std::string("SkyboxSelect has no sky ") + listName + "[" + std::to_string(index) +
                         "]; the scene keeps its own sky");
  return nullptr;
}
}  // namespace

void SkyboxSelect::describe(TypeBuilder<SkyboxSelect>& b) {
  b.name("SkyboxSelect").field("materials", &SkyboxSelect::materials).field("zuvocalypse", &SkyboxSelect::zuvocalypse);
}

void SkyboxSelect::Awake() {
  RenderModule* render = RenderModule::find();
  if (!render) return;
  SceneEnvironment env = render->environment();
  env.fog.mode = render::FogMode::Off;
  const std::string* sky = nullptr;
  if (zuvocalypseOn()) {
    sky = skyAt(zuvocalypse, 0, "zuvocalypse");
    env.fog.mode = render::FogMode::ExponentialSquared;
    env.fog.density = kApocalypseFogDensity;
    env.fog.color = kApocalypseFog;
  } else {
    const int index = stageLookFor(MySceneLoader::loadedLevelName()).sky;
    // kApocalypseSky is -1, a marker and not a position, so it must be caught before the lookup in
    // `materials`, which would reject it.
    sky = index == kApocalypseSky ? skyAt(zuvocalypse, 0, "zuvocalypse") : skyAt(materials, index, "materials");
  }
  // An empty name counts as no sky.
  if (sky && !sky->empty()) {
    env.sky.mode = render::SkyMode::Panorama;
    env.panorama = *sky;
  }
  render->setEnvironment(std::move(env));
}

}  // namespace zuvo
