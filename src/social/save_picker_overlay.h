#pragma once
// SavePickerOverlay: the game's own saved-game picker, drawn in front of the
// main camera: its title, at most the asked-for number of saved games (name
// and when it was last written) and "CANCEL". A press on a game, or the
// arrow keys and Return, picks it; a press on "CANCEL" or Escape closes the
// picker. Either way the answer is given once and the picker closes; a picker
// removed with its scene answers nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/service_types.h"
#include "social/list_overlay.h"

namespace zuvo {

// The picker's lines: title, one per listed game (at most `maxGames`), then "CANCEL".
OverlayLines savePickerLines(const std::string& title, const std::vector<services::SlotInfo>& slots, int maxGames);

class SavePickerOverlay : public Component {
 public:
  // `selected` is true when a game was picked; `status` names the outcome.
  using Done = std::function<void(bool selected, const std::string& status)>;
  static constexpr const char* kSelected = "SavedGameSelected";
  static constexpr const char* kClosed = "UserClosedUI";

  static void describe(TypeBuilder<SavePickerOverlay>& b);
  // Opens the picker under the main camera; without one it answers "not picked" at once.
  static SavePickerOverlay* open(const std::string& title, const std::vector<services::SlotInfo>& slots, int maxGames,
                                 Done done);

  void Update() override;
  // Picks the `index`-th listed game, or closes the picker for an index past the games.
  void choose(int index);

 private:
  void answer(bool selected);
  void moveFocus(int step);

  Done done_;
  int games_ = 0;      // games listed
  int focus_ = 0;      // the game (or CANCEL, at games_) Return picks
  bool armed_ = false;  // the press that opened it does not pick
};

}  // namespace zuvo
