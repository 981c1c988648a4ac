#pragma once
// An interface item hidden while the chase camera is on: its own collider
// and renderer are off while the stored mode is on, and on otherwise.
#include "platform/core/component.h"

namespace zuvo {

class Collider;
class Renderer;

class ThirdPersonCamHideGUI : public Component {
 public:
  static void describe(TypeBuilder<ThirdPersonCamHideGUI>& b);

  Ref<Collider> colli;
  Ref<Renderer> rendi;

  void Start() override;
  void Update() override;

 private:
  void show(bool visible);
};

}  // namespace zuvo
