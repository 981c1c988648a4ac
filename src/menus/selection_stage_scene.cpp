/*
 * Answers whether a stage can be loaded by asking both the engine's scene list and the disk.
 */
#include "menus/selection_stage_scene.h"

#include <string>
#include <sys/stat.h>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/io/files.h"

namespace zuvo {

bool stageSceneBuilt(std::string_view stageKey) {
  // The key becomes part of a path below, so only a plain file name gets that far.
  if (stageKey.empty() || !isPlainFileName(stageKey)) return false;
  Engine* engine = Engine::currentOrNull();
  if (!engine || !engine->scenes().indexOf(stageKey)) return false;
  const std::string path = assetRoot() + "/scenes/" + std::string(stageKey) + ".json";
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace zuvo
