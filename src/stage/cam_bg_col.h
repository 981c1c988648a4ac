#pragma once
// Sets a camera's background colour when created: `hardmodeCol` (red) in the
// Zuvocalypse mode, `normalmodeCol` (yellow) otherwise. Nothing without a camera.
//
// Scene fields: myCam.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace zuvo {

class Camera;

class CamBGCol : public Component {
 public:
  static void describe(TypeBuilder<CamBGCol>& b);

  Ref<Camera> myCam;
  Color normalmodeCol{1, 0.92156863f, 0.015686275f, 1};
  Color hardmodeCol{1, 0, 0, 1};

  void Awake() override;
};

}  // namespace zuvo
