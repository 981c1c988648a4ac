#pragma once
// The in-round bell: at every bonus step of the round time (30 s, 60 s, ...)
// it rings, tilts a little and shows the step bonus gained since the previous
// ring ("+750 CREDITS" at 30 s with the shipped values), then fades.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class CreditBell : public Component {
 public:
  static void describe(TypeBuilder<CreditBell>& b);

  Ref<TextMesh> teksti;      // own when unset
  bool lisatty = false;      // not used
  int porras = 30;           // round time of the next ring, seconds
  float fadeSpeed = 0.5f;    // alpha per second
  Ref<Renderer> rendi;       // own when unset
  int prevLisays = 0;
  int moneyDoubler = 0;      // bonus steps reached
  float partA = 0;           // time steps reached
  int prevDoubler = 0;       // bonus steps at the previous ring
  std::vector<int> kerrointaulukko;  // made at start, not used
  Color tmp;
  Vec3 tmpEuler;

  void Start() override;
  void Update() override;
  void Ring();

 private:
  bool stepsValid() const;
};

}  // namespace zuvo
