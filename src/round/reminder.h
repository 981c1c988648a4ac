#pragma once
// A hint line: when created, shows one of `options` at random on `myText`.
// With a single option nothing is shown.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class TextMesh;

class Reminder : public Component {
 public:
  static void describe(TypeBuilder<Reminder>& b);

  Ref<TextMesh> myText;
  std::vector<std::string> options;

  void Awake() override;
};

}  // namespace zuvo
