#pragma once
// The reward scene's continue prompt and payout counter.
//
// RewardWindow: once a scratch card has paid (Ready), it shows `myGraphic`
// ("TAP TO CONTINUE") and, `delay` seconds of real time later, the next
// confirming press returns to the stored "FromLevel" (or "selectStage").
//
// GainAdCredits (on the object "gain_money_complete_ad"): the "+<n>" counter
// of a payout, started by the message "Amount" from the progress store.
#include <limits>
#include <string>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class RewardWindow : public Component {
 public:
  static void describe(TypeBuilder<RewardWindow>& b);

  ObjectRef myGraphic;
  float delay = 2;
  float readyAt = std::numeric_limits<float>::infinity();  // real time
  std::string paluu = "selectStage";                        // scene to return to

  void Start() override;
  void Update() override;
  void Ready();

 private:
  bool leaving_ = false;
};

// The scene the reward scene returns to: `stored` when it names a registered
// scene, else "selectStage", else "title" (logged).
std::string rewardReturnScene(const std::string& stored);

class GainAdCredits : public Component {
 public:
  static void describe(TypeBuilder<GainAdCredits>& b);

  Ref<TextMesh> teksti;  // own unless set
  Ref<Renderer> rendi;   // own unless set
  int amount = 3000;
  int speed = 25;        // the count-up takes about this many frames
  int animatedNumbers = 0;
  bool lisatty = false;  // the final value has been reached once

  void Start() override;
  void Update() override;
  void Amount(int n);

 private:
  void tilt(int fromDegrees, int toDegrees);
  int shownText_ = -1;
};

}  // namespace zuvo
