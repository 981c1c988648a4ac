#pragma once
// A prop that wears a random texture when started: one of the round
// manager's road-user textures (`useDefaultSet`), or one of `customSet`.
// An empty set (or no round manager) leaves its own texture.
//
// Scene fields: useDefaultSet, customSet.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class RandomTexture : public Component {
 public:
  static void describe(TypeBuilder<RandomTexture>& b);

  bool useDefaultSet = true;
  std::vector<std::string> customSet;

  void Start() override;
};

}  // namespace zuvo
