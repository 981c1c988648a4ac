#pragma once
// How a --stage run reaches its round: "splash" loads and runs its first frame
// as a real boot does (first-run settings, the boot counter, the round
// manager's vehicle sets), leaves as it does when its delay ends (player
// names seeded, settings flushed), and the chosen stage loads in place of the
// title with the stage and vehicle stored as the menus would leave them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zuvo {

class Engine;

// `nextFrameUs` gives the splash frame's length. False (logged) when no round
// could start.
bool startStageRound(Engine& engine, const std::string& stage, const std::optional<std::string>& vehicle,
                     const std::function<int64_t()>& nextFrameUs);

}  // namespace zuvo
