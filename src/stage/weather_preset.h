#pragma once
// The weather on a stage's sun. With the weather option on (classic camera)
// each round picks one of five tints for the light; from tint `sade` on, the
// rain (or snowfall) instance made from `rainPrefab` falls. A light with
// `thunder` set also gets the thunder ambience and lightning: every `minTime`
// seconds (first after 2 s) a draw at or above `threshold` starts a flash of
// `lightningDuration` seconds, the light white at `lightningIntensity`, with
// the own audio source's clap. Thunder does not wait for rain: a dry stage
// (the desert) has its storm too. In the Zuvocalypse mode the light only
// turns `zuvocalypseColor` at `zuvocalypseIntensity`. With the option off
// (and the mode off) the component removes itself when created.
//
// The light is `myLight`, or the own Light when unset; with none there is
// nothing to drive, so nothing happens at all. The weather draws from the
// effects stream, so switching it on or off never changes a round's play.
//
// Scene fields: rainPrefab (optional), ambient (optional), myLight (optional),
// thunder, sade and the timings.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace zuvo {

class Light;

class LamppuPreset : public Component {
 public:
  static void describe(TypeBuilder<LamppuPreset>& b);

  std::vector<Color> color;  // built at start
  Color zuvocalypseColor{0.867f, 0.302f, 0.176f, 1};
  float zuvocalypseIntensity = 2.9f;
  float minTime = 1.6f;
  float lightningDuration = 0.14f;
  float lightningIntensity = 3;
  float defaultIntensity = 2.24f;
  float threshold = 0.7f;
  Ref<Light> myLight;
  bool booli = false;
  float thunderTimer = 0;
  Color usedColor{0, 0, 0, 1};
  float usedIntensity = 0;
  ObjectRef rainPrefab;
  ObjectRef rain;
  ObjectRef ambient;
  bool thunder = true;
  int sade = 3;
  bool rainAvailable = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Thunder();

 private:
  bool driving_ = false;  // the per-frame step runs: a light, normal weather, thunder allowed
};

}  // namespace zuvo
