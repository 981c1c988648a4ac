#pragma once
// The stage tape's slide: "Forward" slides the tape up out of view, turns it
// at the top point (jumps to the bottom point, the stage menu shows the next
// stage) and slides it back up into the middle; "Backward" the same way
// down. A request during a slide is refused.
#include "platform/core/component.h"

namespace zuvo {

class Transform;
class Menuttaja;

class MenuAnim : public Component {
 public:
  static void describe(TypeBuilder<MenuAnim>& b);

  ObjectRef targetTop, targetMiddle, targetBottom;  // the tape's turn and rest points
  ObjectRef target;
  float speed = 1200;
  float closeDist = 0.5f;
  bool moving = false;
  Ref<Menuttaja> selectStage;

  void Start() override;
  void Update() override;
  void Forward();
  void Backward();
};

}  // namespace zuvo
