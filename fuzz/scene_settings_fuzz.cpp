// The readers of a scene's "settings" block: navigation and the scene's look.
// Any text gives settings (defaults where it is bad) without crashing.
#include <cmath>

#include "fuzz_support.h"
#include "platform/navigation/nav_scene_settings.h"
#include "platform/render/scene_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  const std::string_view text = fuzz::asText(data, size);
  const nav::NavSceneSettings defaults;
  const nav::NavSceneSettings nav = nav::readNavSceneSettings(text, defaults, "fuzz");
  fuzz::require(nav::settingsProblem(nav.bake).empty(), "navigation settings are usable");
  const SceneEnvironment env = parseSceneEnvironment(text, "fuzz");
  fuzz::require(std::isfinite(env.fog.density) && std::isfinite(env.ambient.r), "the look is finite");
  return 0;
}
