#pragma once
// The figure thrown out of a wrecked moon buggy: when it appears it is
// flung up and along its forward direction and set tumbling, then left to
// physics. A harmless body ("Score" in the template).
//
// Scene fields: throwUp (5), throwForward (3), tumble (4, radians per second
// about its right axis). Needs a Rigidbody on the same object; without one it
// logs a line and stays where it was spawned.
#include "platform/core/component.h"

namespace zuvo {

class CrashDummy : public Component {
 public:
  static void describe(TypeBuilder<CrashDummy>& b);

  float throwUp = 5;
  float throwForward = 3;
  float tumble = 4;

  void Start() override;
};

}  // namespace zuvo
