#pragma once
// The on-foot hint: when the round is played on foot (stored "PlayerCar" is
// DUMMY), the hint `guide` appears at `pos` (in the in-round interface).
//
// Scene fields: guide (template), pos ((-400, 104.05, -5)).
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class DummyGuide : public Component {
 public:
  static void describe(TypeBuilder<DummyGuide>& b);

  ObjectRef guide;
  Vec3 pos{-400, 104.05f, -5};

  void Awake() override;
};

}  // namespace zuvo
