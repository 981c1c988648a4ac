#pragma once
// Applies the stored effects volume at the start of a scene: the listener
// volume (which scales every source that does not ignore it, that is every
// effect) becomes "SFXVolume" (1 when it was never stored).
#include "platform/core/component.h"

namespace zuvo {

class Volume : public Component {
 public:
  static void describe(TypeBuilder<Volume>& b) { b.name("Volume"); }
  void Start() override;
};

}  // namespace zuvo
