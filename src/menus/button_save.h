#pragma once
// buttonSave: a button that saves the credit bank into the local progress
// file through the game services ("Save" by name on "GPManager"). The press
// shows the pressed look and the normal one again at once (no animation).
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class TextMesh;

class buttonSave : public Component {
 public:
  static void describe(TypeBuilder<buttonSave>& b);
  std::vector<Color> materials;  // [0] normal, [1] pressed; may be empty
  Ref<TextMesh> teksti;
  void Click();

 private:
  void showLook(size_t index);
};

}  // namespace zuvo
