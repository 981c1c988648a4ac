#pragma once
// The game's own screens for the online services (a leaderboard page, the
// achievement list, the saved-game picker): lines of text drawn in front of
// the main camera, a title first, some lines highlighted. Each screen is its
// own component on the overlay's root object; these are the parts they share.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/math/vector.h"

namespace zuvo {

struct OverlayLines {
  std::vector<std::string> lines;  // the title first
  std::vector<int> highlighted;    // indices into lines drawn in the highlight colour
};

namespace overlay {
constexpr float kLineHeight = 0.55f;
constexpr float kCharacterSize = 0.55f;
constexpr float kDistance = 2.0f;  // metres in front of the camera
constexpr float kDesignHalfHeight = 5.0f;  // the layout's half height before scaling to the view
constexpr float kPanelWidth = 15.0f;
inline const Color kPanelColor{0.08f, 0.08f, 0.1f, 1};
inline const Color kHighlight{1, 0.85f, 0.2f, 1};

// A new root object named `name` under the main camera with one text child
// per line, top to bottom; null (logged with `what`) when there is no main camera.
GameObject* draw(std::string_view name, const OverlayLines& lines, std::string_view what);

// Removes every live object carrying component T (the screen shown before).
template <typename T>
void closeAll(Engine& engine) {
  for (T* old : engine.findObjectsOfType<T>()) engine.destroy(&old->gameObject());
}

// True on a press from the frame after the screen opened: the press that
// opened it does not close it. `armed` starts false.
bool pressedAfterOpening(bool& armed);

// The line of `root`'s text children at the pointer's screen height `screenY`, or -1
// (the lines are centred and as wide as the panel, so the height settles it).
int lineAt(GameObject& root, float screenY);

// "achievement_mall_noob" -> "MALL NOOB": a console constant as a readable title.
std::string readableName(std::string_view constant, std::string_view prefix);
}  // namespace overlay

}  // namespace zuvo
