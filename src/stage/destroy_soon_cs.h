#pragma once
// Timers that clear loose things away: DestroySoonCS deactivates its object
// a random 4 to 6 s after it starts (wreck parts of computer-driven cars);
// Destroy10 destroys its object 10 s after it starts (spent obstacles).
#include "platform/core/component.h"

namespace zuvo {

class DestroySoonCS : public Component {
 public:
  static void describe(TypeBuilder<DestroySoonCS>& b);
  void Start() override;
  void Destroy();
};

class Destroy10 : public Component {
 public:
  static void describe(TypeBuilder<Destroy10>& b);
  void Start() override;
};

}  // namespace zuvo
