#pragma once
// A stage's billboard or sign: when started, its renderer shows the stage's
// texture from `textures` (its index by stage, see stage_look.h), or texture
// 4 in the Zuvocalypse mode (the component then removes itself). No textures,
// no renderer or an index the array does not hold: nothing changes.
//
// Scene fields: textures (18).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class SetTexture : public Component {
 public:
  static void describe(TypeBuilder<SetTexture>& b);

  std::vector<std::string> textures;

  void Start() override;
};

}  // namespace zuvo
