#pragma once
// Holds the Zuvocalypse switch for a menu control and starts the mode's ash:
// at wake it reads the stored switch; at start, with the mode on, it makes
// `ashParticles` 20 m above `ashParticlesOffset`. SetMode stores the held
// switch.
//
// Scene fields: ashParticles, ashParticlesOffset.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class SetZuvocalypse : public Component {
 public:
  static void describe(TypeBuilder<SetZuvocalypse>& b);

  bool zuvocalypse = false;
  ObjectRef ashParticles;
  Vec3 ashParticlesOffset;

  void Awake() override;
  void Start() override;
  void SetMode();
};

}  // namespace zuvo
