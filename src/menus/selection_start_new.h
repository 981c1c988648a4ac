#pragma once
// The stage screen's "NEW GAME" button (and the start buttons of the title's
// stage pages): a press plays the press animation, then commits the stage
// (the stored "Levelname", "ESpeed", the missing defaults; the round manager
// selects it and locks the menus) and loads the vehicle screen `whereTo`, or
// "loading" straight away for "moon".
//
// The stage is the round manager's current stage, or `stageKey` when set (a
// title page's own stage). A stage whose scene is not built yet shows
// "COMING SOON" and stays on the menu; on a title page a stage not owned
// shows "LOCKED" and its press opens the stage screen, where it can be bought.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class TextMesh;

class ButtonStartNew : public Component {
 public:
  static void describe(TypeBuilder<ButtonStartNew>& b);

  float enemySpeed = 19;
  Ref<TextMesh> teksti;
  std::string whereTo = "mall";
  std::string level = "mall";
  std::string initText = "NEW GAME";
  bool purchased = false;
  std::string stageKey;              // a title page's stage; empty = the round manager's current stage
  std::string lockedWhereTo = "selectStage";  // where a title page's locked stage is bought
  std::array<Color, 2> colors{};
  bool clicked = false;
  TweenId myTween;

  void Start() override;
  void Update() override;
  void Click();
  void Completion();

  // The stage this button starts now.
  const std::string& stage() const;
  enum class StageState { Playable, ComingSoon, Locked };
  StageState stageState();

 private:
  void setLabel(const std::string& text, Color color);
  std::string shownKey_;  // the label key on show, so it is set once per change
  std::string builtFor_;  // the stage whose scene was last looked for
  bool built_ = false;
};

}  // namespace zuvo
