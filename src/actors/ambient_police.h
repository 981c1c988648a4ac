#pragma once
// The police ambience: its audio source (a looping siren or radio) plays
// while the round manager says the game has started and stops otherwise.
#include "platform/core/component.h"

namespace zuvo {

class AudioSource;

class AmbientPolice : public Component {
 public:
  static void describe(TypeBuilder<AmbientPolice>& b);

  Ref<AudioSource> myAudio;

  void Awake() override;
  void Update() override;
};

}  // namespace zuvo
