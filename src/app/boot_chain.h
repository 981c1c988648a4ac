#pragma once
// The scenes a run cannot go on without: the boot scene, "splash" (it makes
// the process-wide managers), the title, and the scene or stage the command
// line asks for. A run whose chain scene could not
// be read would sit on the scene before it for the whole run, so the runner
// stops with an error instead.
#include <optional>
#include <string>
#include <vector>

namespace zuvo {

struct RunOptions;
class SceneManager;

class BootChain {
 public:
  BootChain(const RunOptions& options, const SceneManager& scenes);
  // The first scene of the chain that a load could not read, if any.
  std::optional<std::string> brokenScene(const SceneManager& scenes) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace zuvo
