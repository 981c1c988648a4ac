#pragma once
// Leaving the game from the title.
//
// Escape (on the title): the back key (Escape or the input button "Cancel")
// on any page but the settings page asks first, by loading "confirmExit"
// once; on the settings page it scrolls the menu forward to the main page.
// Ignored while the purchase dialog is open.
//
// ConfirmExit (the "confirmExit" scene): Cancel() returns to the title and
// DoExit() signs out of the game services (by name on "GPManager", when it is
// there) and quits, each 0.7 s of real time later so the button's press
// shows; the first choice wins. Escape there cancels, with `cancelAnim`'s
// bump when one is set.
#include "platform/core/component.h"
#include "platform/core/sequence.h"

namespace zuvo {

class MenuBump;

class Escape : public Component {
 public:
  static void describe(TypeBuilder<Escape>& b);
  bool clicked = false;  // "confirmExit" has been asked for
  void Update() override;
};

class ConfirmExit : public Component {
 public:
  static void describe(TypeBuilder<ConfirmExit>& b);
  bool clicked = false;  // cancel or exit has been chosen
  Ref<MenuBump> cancelAnim;

  void Start() override { clicked = false; }
  void Update() override;
  void Cancel();
  void DoExit();

 private:
  static Task leave(Ref<ConfirmExit> self, bool quit);
};

}  // namespace zuvo
