#pragma once
// A flip-book sign: its renderer steps through `frames`, one every `swapRate`
// seconds (varied by up to 0.2 s at start), wrapping to the first. No frames
// or no renderer: it stays as it is.
//
// Scene fields: frames, swapRate.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace zuvo {

class MeshRenderer;

class SwapTextures : public Component {
 public:
  static void describe(TypeBuilder<SwapTextures>& b);

  std::vector<std::string> frames;
  Ref<MeshRenderer> rendi;
  int index = 0;
  float swapRate = 3;
  float nextSwapAt = 3;

  void Start() override;
  void Update() override;
};

}  // namespace zuvo
