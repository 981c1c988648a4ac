#pragma once
// Whether a camera sees this object: set when its renderer starts being drawn
// by any camera, cleared when no camera draws it any more.
#include "platform/core/component.h"

namespace zuvo {

class CurrentVisibility : public Component {
 public:
  static void describe(TypeBuilder<CurrentVisibility>& b);

  bool isVisible = false;

  void OnBecameVisible() override { isVisible = true; }
  void OnBecameInvisible() override { isVisible = false; }
  bool isVis() const { return isVisible; }
};

}  // namespace zuvo
