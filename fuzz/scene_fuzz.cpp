// The scene and template loader: any file text is parsed and, when it
// parses, built into objects with the game's component types, reporting
// errors of bounded length and never throwing or crashing. The objects are
// torn down after each input.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game_registry.h"
#include "platform/core/engine.h"
#include "platform/core/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  static Engine* engine = [] {
    registerGameComponents();
    return new Engine();  // lives for the whole run
  }();
  std::vector<std::string> errors;
  const std::shared_ptr<ParsedScene> scene = parseSceneText(fuzz::asText(data, size), "fuzz.json", errors);
  if (!scene) {
    fuzz::require(!errors.empty(), "a refused file says why");
    return 0;
  }
  (void)sceneSettingsText(*scene);
  buildSceneObjects(*engine, *scene, errors);
  engine->tearDownScene();
  // Values from the file are cut in messages; the longest fixed parts (a
  // long enum's names) stay well below this.
  for (const std::string& e : errors) fuzz::require(e.size() < 2000, "a load error is of bounded length");
  return 0;
}
