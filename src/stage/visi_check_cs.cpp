/*
 * Visibility callbacks set the flags, and a check scheduled at start reads them once.
 */
#include "stage/visi_check_cs.h"

#include "platform/core/game_object.h"
#include "stage/stage_sounds.h"

namespace zuvo {

void VisiCheckCS::describe(TypeBuilder<VisiCheckCS>& b) {
  b.name("VisiCheckCS").field("myClip", &VisiCheckCS::myClip).message("Checkki", &VisiCheckCS::Checkki);
}

void VisiCheckCS::Start() { invoke("Checkki", 1); }

void VisiCheckCS::OnBecameVisible() {
  if (alldone) return;
  isVisible = true;
  alldone = true;
  playStageSound(myClip, 1);
}

void VisiCheckCS::Checkki() {
  // Judges this moment: an object seen at 0.4 s but out of view by 1 s is switched off too.
  if (isVisible) return;
  alldone = true;
  gameObject().setActive(false);
}

}  // namespace zuvo
