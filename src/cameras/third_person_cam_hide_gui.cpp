/*
 * Start looks up the collider and renderer once; Update then writes both enabled flags every
 * frame, so a mode switched in mid-stage shows without any notification. An object lacking either
 * component just skips it.
 */
#include "cameras/third_person_cam_hide_gui.h"

#include "cameras/camera_mode.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer_component.h"

namespace zuvo {

void ThirdPersonCamHideGUI::describe(TypeBuilder<ThirdPersonCamHideGUI>& b) { b.name("ThirdPersonCamHideGUI"); }

void ThirdPersonCamHideGUI::Start() {
  colli = getComponent<Collider>();
  rendi = getComponent<Renderer>();
  if (chaseCameraOn()) show(false);
}

void ThirdPersonCamHideGUI::Update() { show(!chaseCameraOn()); }

void ThirdPersonCamHideGUI::show(bool visible) {
  if (Collider* c = colli.get()) c->setEnabled(visible);
  if (Renderer* r = rendi.get()) r->setEnabled(visible);
}

}  // namespace zuvo
