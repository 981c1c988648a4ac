#pragma once
// Lets a display (round clock, best times) write into the 3D text mesh on its
// own object: the display looks for a TextLabel, this forwards to TextMesh.
#include "platform/core/component.h"
#include "common/text_label.h"

namespace zuvo {

class TextMeshLabel : public Component, public TextLabel {
 public:
  static void describe(TypeBuilder<TextMeshLabel>& b) { b.name("TextMeshLabel"); }
  void setText(std::string_view text) override;
  void setColor(Color color) override;
};

}  // namespace zuvo
