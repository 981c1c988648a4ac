#pragma once
// One tape of the collection wall: dressed with a stage's name (upper case,
// smaller for long names), its cover and its leaderboard icon colours.
#include "platform/core/component.h"

namespace zuvo {

class MeshRenderer;
class TextMesh;

class VHSTemplate : public Component {
 public:
  static void describe(TypeBuilder<VHSTemplate>& b);

  Ref<MeshRenderer> cover;
  Ref<MeshRenderer> lbIcon;
  Ref<TextMesh> levelname;

  // The catalogue's stage `n` ("N/A" out of range) with these colours.
  void UpdateVHS(int n, Color coverColor, Color iconColor);
};

}  // namespace zuvo
