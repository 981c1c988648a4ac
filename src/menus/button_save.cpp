/*
 * Handles "Click" in one pass: it sets the time scale back to 1, plays the menu sound and calls
 * "Save" on the game services.
 */
#include "menus/button_save.h"

#include "common/round_collaborators.h"
#include "menus/services_by_name.h"
#include "platform/core/clock.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

void buttonSave::describe(TypeBuilder<buttonSave>& b) {
  b.name("buttonSave")
      .field("materials", &buttonSave::materials)
      .field("teksti", &buttonSave::teksti)
      .message("Click", &buttonSave::Click);
}

void buttonSave::showLook(size_t index) {
  // A missing entry leaves the colour alone, so a button without materials still works.
  if (index >= materials.size()) return;
  if (MeshRenderer* r = getComponent<MeshRenderer>()) r->material().color = materials[index];
}

void buttonSave::Click() {
  showLook(1);
  Time::setTimeScale(1);
  roundSounds().MenuClick(false);
  showLook(0);
  callGameServices("Save");
}

}  // namespace zuvo
