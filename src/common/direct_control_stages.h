#pragma once
// The stages driven with direct controls: on the rally and aftermath stages
// the steering value jumps straight to full lock and the classic camera rig
// follows in the physics step. One list, read by both.
#include <string_view>

namespace zuvo {

// "rallycross", "lakeside", "forest" and "aftermath".
bool isDirectControlStage(std::string_view stage);

}  // namespace zuvo
