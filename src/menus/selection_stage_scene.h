#pragma once
// Whether a stage can be played yet: its scene file is in the game data
// (assets/scenes/KEY.json) and registered with the scene list. Stages without
// one are shown, can be bought, and their start buttons say "COMING SOON".
#include <string_view>

namespace zuvo {

bool stageSceneBuilt(std::string_view stageKey);

}  // namespace zuvo
