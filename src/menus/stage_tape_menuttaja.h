#pragma once
// The stage screen's tape: one stage at a time, with its cover, leaderboard
// icon, name and best time. Opens on the stored "lastPlayedStage"; Forward
// and Backward step through the stages (wrapping at the number of covers),
// ask the tape to slide and redraw it. Each redraw selects the stage in the
// round manager and stores its price as "CurrentPrice".
//
// Covers and icons are colours of the tape's renderers (`vhsColors`,
// `lbIcons`, one per stage in catalogue order).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class MenuAnim;
class MeshRenderer;
class TextMesh;

class Menuttaja : public Component {
 public:
  static void describe(TypeBuilder<Menuttaja>& b);

  Ref<MenuAnim> menuAnim;
  int i = 0;
  Ref<MeshRenderer> rendi;
  Ref<MeshRenderer> lbRendi;
  std::vector<Color> vhsColors;
  std::vector<Color> lbIcons;
  Ref<TextMesh> levelname;
  Ref<TextMesh> highscore;
  std::string niceTime = "00:00.00";
  std::string levelcode;

  void Start() override;
  void Forward();
  void Backward();
  void UpdateVHS();
  void FormatTime();

  int stageCount() const { return static_cast<int>(vhsColors.size()); }
};

// Character size of a stage name on a tape: smaller for long names.
float tapeNameSize(const std::string& upperName);

}  // namespace zuvo
