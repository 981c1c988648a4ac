/*
 * Asks the gamepad manager on each call; without an instance the answer is false.
 */
#include "round/confirming_press.h"

#include "input/gamepad_manager.h"

namespace zuvo {

bool confirmingPress() {
  const GamepadManager* pad = GamepadManager::Instance.get();
  return pad && pad->AnyKey();
}

}  // namespace zuvo
