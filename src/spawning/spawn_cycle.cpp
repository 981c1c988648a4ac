/*
 * Picks spawn points in rotation and makes copies at them. The index belongs to the caller, so
 * each spawner keeps its own place in the cycle.
 */
#include "spawning/spawn_cycle.h"

#include "platform/core/engine.h"

namespace zuvo {

const GameObject* nextSpawnPoint(const std::vector<ObjectRef>& points, int& ransu) {
  if (points.empty()) return nullptr;
  const int count = static_cast<int>(points.size());
  // With three points, an index of 7 restarts at 0, while 2 is used as it is and then wraps to 0.
  if (ransu < 0 || ransu >= count) ransu = 0;
  const GameObject* point = points[static_cast<size_t>(ransu)].get();
  ransu = (ransu + 1) % count;
  return point;
}

GameObject* spawnAt(const GameObject& source, const GameObject& point) {
  InstantiateOptions at;
  at.position = point.transform().position();
  at.rotation = Quat::identity();
  return Engine::current().instantiate(source, at);
}

}  // namespace zuvo
