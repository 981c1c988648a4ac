#pragma once
// The game-over screen's count-up of the credits the round earned ("plusMoney"):
// "+<n> CREDITS", rising each frame once the restart phase opens, with the
// money sound on every counting frame and a fade once it reaches the total.
// The count is mirrored in "MoneyCounter" for the bank readout (BankAnim).
#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

// One frame of a count-up: at least 1 and total / divisor per frame, never
// past the total (small totals finish; large ones never overshoot). A divisor
// below 1 reaches the total at once.
int countUpStep(int shown, int total, int divisor = 28);

class GainCredits : public Component {
 public:
  static void describe(TypeBuilder<GainCredits>& b);

  Ref<TextMesh> teksti;  // own text
  int laske = 0;         // shown count
  bool lisatty = false;  // the fade has been added

  // A round starts with the stage scene: nothing has been counted yet.
  void Start() override;
  void Update() override;

 private:
  int shownText_ = -1;
};

}  // namespace zuvo
