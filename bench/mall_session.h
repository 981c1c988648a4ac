#pragma once
// A stage round as the headless runner plays it, for benchmarks: an engine
// with the runner's modules (null renderer, no sound, in-memory settings),
// "splash" for the process-wide managers, then the stage (the mall unless
// named) with the chosen vehicle (the stored one unless named) and the
// built-in driver steering. The navigation bake is cached in a folder under
// the system's temporary directory.
#include <string>
#include <memory>
#include <optional>
#include <string>

#include "app/autopilot.h"
#include "app/frame_timer.h"
#include "app/runner_input.h"
#include "platform/core/engine.h"

namespace zuvo {
class InputModule;
}

namespace zuvo::bench {

class MallSession {
 public:
  // Another stage (and vehicle) may stand in for the mall: "moon" with "MOON_BUGGY".
  explicit MallSession(uint64_t seed = 3, const std::string& stage = "mall",
                       const std::optional<std::string>& vehicle = std::nullopt);
  ~MallSession();
  MallSession(const MallSession&) = delete;
  MallSession& operator=(const MallSession&) = delete;

  // False (with a log line) when the scenes could not be loaded.
  bool ready() const { return ready_; }
  Engine& engine() { return *engine_; }
  // One headless frame (1/60 s), then the driver's choice for the next one.
  void frame();
  // Frames until the round has run `seconds` of game time since it began.
  void runUntil(float seconds);

 private:
  std::unique_ptr<Engine> engine_;
  InputModule* input_ = nullptr;
  InputQueue queued_;  // the driver's keys, handed to the input before each frame
  std::optional<Autopilot> autopilot_;
  FrameTimer timer_{false};
  bool ready_ = false;
};

}  // namespace zuvo::bench
