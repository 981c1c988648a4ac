#pragma once
// Picks the scene's sky when created: fog off, then the stage's sky from
// `materials` (its index by stage, see stage_look.h), or in the Zuvocalypse
// mode the apocalypse sky `zuvocalypse`[0] with blood-red exp2 fog (density
// 0.01). "aftermath" takes the apocalypse sky in every mode. A sky is a
// panorama texture name. An index the arrays do not hold leaves the scene's
// own sky, with a log line.
//
// Scene fields: materials (15 skies), zuvocalypse (element 0).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class SkyboxSelect : public Component {
 public:
  static void describe(TypeBuilder<SkyboxSelect>& b);

  std::vector<std::string> materials;
  std::vector<std::string> zuvocalypse;

  void Awake() override;
};

}  // namespace zuvo
