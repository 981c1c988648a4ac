#pragma once
// A confirming press this frame as the steering manager reports it (a mouse
// click, the confirm button or a new touch); none while there is no steering
// manager.
namespace zuvo {

bool confirmingPress();

}  // namespace zuvo
