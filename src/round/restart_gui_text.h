#pragma once
// The restart prompt of the game-over screen: "TAP SCREEN TO RESTART" shows
// with the restart phase (with `useTimer`, `delay` real seconds later), and
// "RESTARTING..." once a restart has been asked for.
#include "platform/core/component.h"

namespace zuvo {

class Renderer;
class TextMesh;

class RestartGUIText : public Component {
 public:
  static void describe(TypeBuilder<RestartGUIText>& b);

  Ref<TextMesh> teksti;        // its own text mesh when not set
  float timerStartTime = 0;    // not used
  float delay = 3;             // real seconds before the line shows, with useTimer
  float timerEndTime = 2;      // real time at which the line may show
  bool useTimer = false;
  bool timerStarted = false;

  void Start() override;
  void Update() override;

 private:
  Ref<Renderer> rendi_;
};

}  // namespace zuvo
