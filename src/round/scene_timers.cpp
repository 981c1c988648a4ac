/*
 * Start arms a delayed call by name, and Onwards then loads the target scene.
 */
#include "round/scene_timers.h"

#include "platform/core/clock.h"
#include "common/my_scene_loader.h"

namespace zuvo {

void TimedSceneChange::describe(TypeBuilder<TimedSceneChange>& b) {
  b.field("whereTo", &TimedSceneChange::whereTo)
      .field("delay", &TimedSceneChange::delay)
      .message("Onwards", &TimedSceneChange::Onwards);
}

void TimedSceneChange::Start() {
  // The delay runs on game time, so a time scale left at 0 would hold this screen for ever.
  Time::setTimeScale(1);
  invoke("Onwards", delay);
}

void TimedSceneChange::Onwards() { MySceneLoader::LoadLevel(whereTo); }

}  // namespace zuvo
