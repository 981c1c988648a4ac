#pragma once
// The frozen lake: the parent of its ice sheets (IceDropCS children). Each
// sheet the player breaks cracks audibly (a random pitch) and counts; when
// every sheet is broken the stored flag `achievementID` is set to 1. The
// message "Achieve" sets the flag at once.
//
// Scene fields: achievementID, myAudio (else its own; optional).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class AudioSource;
class IceDropCS;

class IceCounterCS : public Component {
 public:
  static void describe(TypeBuilder<IceCounterCS>& b);

  int count = 0;  // sheets broken
  int total = 0;  // sheets found at start
  std::vector<Ref<IceDropCS>> iceCount;
  std::string achievementID = "JarviAvattu";
  Ref<AudioSource> myAudio;

  void Start() override;
  void PlusOne();
  void Achieve();
};

}  // namespace zuvo
