#pragma once
// A desert racer's livery: SetPaint(index) puts livery `automaalit`[index] on
// `kohde`'s material (the own renderer when unset). An index outside the
// list, or no renderer, changes nothing (logged).
//
// Message: "SetPaint" (int), sent by rammers to their wreck bodies.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class MeshRenderer;

class DesertNPCTexture : public Component {
 public:
  static void describe(TypeBuilder<DesertNPCTexture>& b);

  std::vector<std::string> automaalit;  // scene: livery textures
  Ref<MeshRenderer> kohde;              // scene: the painted renderer

  void SetPaint(int index);
};

}  // namespace zuvo
