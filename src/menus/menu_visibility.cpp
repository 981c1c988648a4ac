/*
 * Switches its own object off at Start, which hides the cover.
 */
#include "menus/menu_visibility.h"

#include "platform/core/game_object.h"

namespace zuvo {

void BlackScreen::Start() { gameObject().setActive(false); }

}  // namespace zuvo
