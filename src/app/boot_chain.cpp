#include "app/boot_chain.h"

#include <algorithm>

#include "app/command_line.h"
#include "platform/core/scene_manager.h"

namespace zuvo {

BootChain::BootChain(const RunOptions& options, const SceneManager& scenes) {
  // Only scenes a load was asked for can fail, so naming the whole default
  // chain costs a run that skips part of it nothing.
  if (!scenes.registry().empty()) names_.push_back(scenes.registry().front());
  names_.insert(names_.end(), {"splash", "title"});
  if (options.stage) names_.push_back(*options.stage);
  if (options.scene) names_.push_back(*options.scene);
}

std::optional<std::string> BootChain::brokenScene(const SceneManager& scenes) const {
  for (const std::string& failed : scenes.unreadableScenes()) {
    for (const std::string& name : names_) {
      if (scenes.indexOf(name) && scenes.indexOf(name) == scenes.indexOf(failed)) return failed;
    }
  }
  return std::nullopt;
}

}  // namespace zuvo
