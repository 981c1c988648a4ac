/*
 * Sends one "gameOver" custom event per call, with the four arguments as its key-value pairs.
 */
#include "round/basic_game_over_info.h"

#include "platform/os/analytics.h"

namespace zuvo {

void basicGameOverInfo::Analytiikka(const std::string& level, float score, const std::string& car, int enemiesDown) {
  // The count is widened to a 64-bit integer, which loses nothing.
  os::analytics().CustomEvent("gameOver", {{"level", level},
                                           {"score", score},
                                           {"car", car},
                                           {"enemiesDown", static_cast<std::int64_t>(enemiesDown)}});
}

}  // namespace zuvo
