/*
 * Both setters look up the TextMesh on each call instead of keeping it, and do nothing when there
 * is none.
 */
#include "gui/text_mesh_label.h"

#include "platform/core/game_object.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

void TextMeshLabel::setText(std::string_view text) {
  if (auto* mesh = getComponent<TextMesh>()) mesh->text = std::string(text);
}

void TextMeshLabel::setColor(Color color) {
  if (auto* mesh = getComponent<TextMesh>()) mesh->color = color;
}

}  // namespace zuvo
