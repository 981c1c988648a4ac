#pragma once
// OpenURL: a link button. "Click" plays the short menu click, dips the button
// to 0.9 of its size and back, and opens `url`, a key of the build settings'
// address allow-list (by default the privacy-policy page).
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class OpenURL : public Component {
 public:
  static void describe(TypeBuilder<OpenURL>& b);
  std::string url = "privacy_policy";
  Vec3 startScale = Vec3::one(), onClickScale = Vec3::one();

  void Start() override;
  void Click();
};

}  // namespace zuvo
