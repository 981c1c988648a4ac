#pragma once
// A group of debris thrown apart when it appears: every piece with a
// renderer gets a body (unless it has one), a random spin about the group's
// forward axis and an explosion kick from the group's centre.
#include "platform/core/component.h"

namespace zuvo {

class AddExploForce : public Component {
 public:
  static void describe(TypeBuilder<AddExploForce>& b);
  void Start() override;
};

}  // namespace zuvo
