#pragma once
// Where the game hears from (usually the main camera), and the global
// listener volume: the effects volume that every source not ignoring it is
// scaled by. The first active and enabled listener, in waking order, places
// the listener each frame; with none the listener stays where it last was.
//
// The volume belongs to the audio module, so it is kept across scene loads.
// Without an audio module volume() reads 1 and setVolume() does nothing.
#include "platform/core/component.h"

namespace zuvo {

class AudioListener : public Component {
 public:
  static void describe(TypeBuilder<AudioListener>& b) { b.name("AudioListener"); }

  void Awake() override;

  static float volume();
  static void setVolume(float volume);  // 0..1; others are clamped, NaN ignored (logged)
};

}  // namespace zuvo
