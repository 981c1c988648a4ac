#pragma once
// The beach's speed radar: a trigger that reads the SpeedingValue of the
// player's vehicle driving through it and shows the reading (one decimal) on
// its display for 3 s, then ". . ." until the next pass.
//
// Scene fields: teksti.
#include "platform/core/component.h"

namespace zuvo {

class SpeedingValue;
class TextMesh;

class SpeedRadarCS : public Component {
 public:
  static void describe(TypeBuilder<SpeedRadarCS>& b);
  static constexpr float kShowSeconds = 3;
  static constexpr const char* kIdleText = ". . .";

  Ref<TextMesh> teksti;
  float timer = 1;       // seconds the last reading stays
  float lastSpeed = 0;
  Ref<SpeedingValue> speedingVal;

  void Update() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  void show(const char* text);
};

}  // namespace zuvo
