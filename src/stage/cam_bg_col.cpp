/*
 * Awake reads the mode once, so flipping it later leaves the background as it is until the
 * component is created again.
 */
#include "stage/cam_bg_col.h"

#include "platform/render/camera_component.h"
#include "stage/stage_look.h"

namespace zuvo {

void CamBGCol::describe(TypeBuilder<CamBGCol>& b) {
  b.name("CamBGCol")
      .field("myCam", &CamBGCol::myCam)
      .field("normalmodeCol", &CamBGCol::normalmodeCol)
      .field("hardmodeCol", &CamBGCol::hardmodeCol);
}

void CamBGCol::Awake() {
  if (Camera* cam = myCam.get()) cam->backgroundColor = zuvocalypseOn() ? hardmodeCol : normalmodeCol;
}

}  // namespace zuvo
