#pragma once
// A prop that takes a random model of `customSet` when started (model asset
// names for its MeshFilter); an empty set or no filter leaves it as it is.
//
// Scene fields: customSet.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class RandomMesh : public Component {
 public:
  static void describe(TypeBuilder<RandomMesh>& b);

  std::vector<std::string> customSet;

  void Start() override;
};

}  // namespace zuvo
