#pragma once
// The lap time flash: invisible until a lap is completed, then the lap's time
// (mm:ss.cc) fades out over `duration` seconds.
//
// Scene fields: tm (the text mesh; its own when unset), duration.
#include "platform/core/component.h"

namespace zuvo {

class TextMesh;

class LapTimeText : public Component {
 public:
  static void describe(TypeBuilder<LapTimeText>& b);

  Ref<TextMesh> tm;
  float duration = 3;
  float alpha = 0;

  void Start() override;
  void Update() override;

  void FormatTime(float seconds);

 private:
  void applyAlpha();
};

}  // namespace zuvo
