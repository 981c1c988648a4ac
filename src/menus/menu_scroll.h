#pragma once
// The title menu's page switcher: a row of pages, each with a camera spot.
// The arrows ("Forward", "Backward"), a gamepad's stick, d-pad or shoulder
// buttons, the arrow keys and the back key step the menu camera from page to
// page (a cut, locked for 0.4 s after each change); forward from the last
// page returns to the start page, backward stops at page 0. Start or A press
// the start button of the page shown (pages 2 and on). The keyboard works
// too: left/right or A/D step, Escape steps back. "Click" (the confirm
// button through MenuCtrl) presses the shown page's start button, on the
// main page `mainStartButton`. The page is remembered in the round manager
// across scenes.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class MenuScroll : public Component {
 public:
  static void describe(TypeBuilder<MenuScroll>& b);

  std::vector<ObjectRef> cameraSpots;
  std::vector<float> targets;
  std::vector<ObjectRef> startButtons;
  ObjectRef mainStartButton;  // pressed by "Click" on pages 0 and 1
  int aloitusnumero = 1;
  bool aloitaNollasta = false;
  int mones = 1;
  Vec3 target;
  bool moving = false;
  float clickdelay = 0;
  bool clickLock = false;
  float minDist = 1.4f;
  float floater = 0, floater2 = 0;

  void Awake() override;
  void Update() override;
  void Forward();
  void Backward();
  void StartGame();
  void Click();
  void MoveTo(Vec3 position);
  // Shows page `page` at once (no lock), when it is a page of the menu.
  void JumpTo(int page);

  int pageCount() const { return static_cast<int>(cameraSpots.size()); }

 private:
  bool pageHasSpot(int page) const;
  void goToPage(int page);
};

}  // namespace zuvo
