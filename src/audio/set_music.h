#pragma once
// Gives a scene its music and ambience: when created, makes the music object
// from `musa` unless an object tagged "Audio" is there already (a menu's
// music that lives on keeps playing), and the ambience from `ambient` unless
// one tagged "Ambient" is there.
#include "platform/core/component.h"

namespace zuvo {

class SetMusic : public Component {
 public:
  static void describe(TypeBuilder<SetMusic>& b);

  ObjectRef musa;     // music object template (scene)
  ObjectRef ambient;  // ambience object template (scene)

  void Awake() override;
};

}  // namespace zuvo
