#pragma once
// The pause button of the in-round interface and the resume button of the
// pause panel; both answer "Click" with a short menu click.
#include "platform/core/component.h"

namespace zuvo {

class ButtonPause : public Component {
 public:
  static void describe(TypeBuilder<ButtonPause>& b);
  void Click();
};

class ButtonResume : public Component {
 public:
  static void describe(TypeBuilder<ButtonResume>& b);
  // Also opens the half second in which the back key is ignored.
  void Click();
};

}  // namespace zuvo
