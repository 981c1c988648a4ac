#pragma once
// SavePickerOverlay: the game's own saved-game picker, drawn in front of the
// main camera: its title, at most the asked-for number of saved games (name
// and when it was last written), "DELETE" (when there are games and a way to
// delete them) and "CANCEL". A press on a game, or the arrow keys and Return,
// picks it; after "DELETE" the next game pressed is deleted instead and the
// picker shows the games left. "CANCEL" or Escape closes it. The answer is
// given once; a picker removed with its scene answers nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/service_types.h"
#include "social/list_overlay.h"

namespace zuvo {

// The picker's lines: title, one per listed game (at most `maxGames`), "DELETE"
// when `withDelete` and a game is listed, then "CANCEL".
OverlayLines savePickerLines(const std::string& title, const std::vector<services::SlotInfo>& slots, int maxGames,
                             bool withDelete = false);

class SavePickerOverlay : public Component {
 public:
  // `selected` is true when a game was picked; `status` names the outcome.
  using Done = std::function<void(bool selected, const std::string& status)>;
  // Deletes the game `name`, then carries the picker's answer on (showing the picker again).
  using Deleter = std::function<void(const std::string& name, Done done)>;
  static constexpr const char* kSelected = "SavedGameSelected";
  static constexpr const char* kClosed = "UserClosedUI";

  static void describe(TypeBuilder<SavePickerOverlay>& b);
  // Opens the picker under the main camera; without one it answers "not picked" at once.
  static SavePickerOverlay* open(const std::string& title, const std::vector<services::SlotInfo>& slots, int maxGames,
                                 Done done, Deleter deleter = {});

  void Update() override;
  // Presses the `index`-th entry below the title: a game, then DELETE (if shown), then CANCEL.
  void choose(int index);
  bool deleting() const { return deleting_; }

 private:
  void answer(bool selected);
  void moveFocus(int step);
  void paint();

  Done done_;
  Deleter deleter_;
  std::vector<std::string> names_;  // the listed games
  int games_ = 0;                   // games listed
  bool hasDelete_ = false;          // DELETE is the entry after the games
  bool deleting_ = false;           // the next game chosen is deleted
  int focus_ = 0;                   // the entry Return presses
  bool armed_ = false;              // the press that opened it does not pick
};

}  // namespace zuvo
