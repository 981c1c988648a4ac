#pragma once
// The title's camera-mode label: "CAMERA #01" for the classic camera,
// "CAMERA #02" while "ThirdPersonMode" is stored (the word localized). It
// follows the stored mode, so the menu manager's CameraTitle can switch it.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class TextMesh;

class CameraModeLabel : public Component {
 public:
  static void describe(TypeBuilder<CameraModeLabel>& b);
  Ref<TextMesh> teksti;  // the own text mesh when unset

  void Start() override;
  void Update() override;

 private:
  void refresh(bool chase);
  std::string base_;
  int shown_ = -1;  // 0 classic, 1 chase, -1 not yet shown
};

}  // namespace zuvo
