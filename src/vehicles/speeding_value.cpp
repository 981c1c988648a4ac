/*
 * Measures how fast its object moves, from the change in position between frames.
 */
#include "vehicles/speeding_value.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "common/my_scene_loader.h"

namespace zuvo {

void SpeedingValue::describe(TypeBuilder<SpeedingValue>& b) { b.name("SpeedingValue"); }

void SpeedingValue::Start() {
  if (MySceneLoader::loadedLevelName() != "beach") {
    Engine::current().destroy(this);
    return;
  }
  // Starting here keeps the first reading from measuring the distance from the origin.
  prevPos = transform().position();
}

void SpeedingValue::LateUpdate() {
  const float dt = Time::deltaTime();
  const Vec3 now = transform().position();
  if (dt > 0) {  // a paused frame keeps the last reading
    velo = (prevPos - now) / dt;
    // Moving 0.5 units in 0.02 s gives a speed of 25 and a reading of 50.
    nopeus = velo.magnitude() * 2;
  }
  prevPos = now;
}

}  // namespace zuvo
