/*
 * Dresses a tape from a stage number and two colours handed in by the caller. It keeps no stage of
 * its own, and each part is skipped when its reference is empty.
 */
#include "menus/stage_tape_vhs_template.h"

#include <cctype>
#include <string>

#include "menus/stage_tape_menuttaja.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "round/general_manager.h"

namespace zuvo {

void VHSTemplate::describe(TypeBuilder<VHSTemplate>& b) {
  b.name("VHSTemplate")
      .field("cover", &VHSTemplate::cover)
      .field("lbIcon", &VHSTemplate::lbIcon)
      .field("levelname", &VHSTemplate::levelname);
}

void VHSTemplate::UpdateVHS(int n, Color coverColor, Color iconColor) {
  const GeneralManager* gm = GeneralManager::Instance.get();
  std::string name = gm ? gm->getLevelName(n) : std::string("N/A");
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (TextMesh* t = levelname.get()) {
    // Shares the size rule of the stage screen's tape, so a name looks alike on both.
    t->characterSize = tapeNameSize(name);
    t->text = name;
  }
  if (MeshRenderer* r = cover.get()) r->material().color = coverColor;
  if (MeshRenderer* r = lbIcon.get()) r->material().color = iconColor;
}

}  // namespace zuvo
