#pragma once
// Keeps its object only if a camera sees it within its first second, and
// plays `myClip` the first time it is seen (a moose that calls when spotted).
//
// Scene fields: myClip.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class VisiCheckCS : public Component {
 public:
  static void describe(TypeBuilder<VisiCheckCS>& b);

  bool isVisible = false;
  bool alldone = false;
  std::string myClip;

  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { isVisible = false; }
  void Checkki();
};

}  // namespace zuvo
