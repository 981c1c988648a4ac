#pragma once
// The spawn-point cycle the timed spawners share: the point at `ransu` (null
// when that entry is empty or there are no points), advancing `ransu` to the
// next point, back to 0 after the last. An empty list leaves `ransu` alone.
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

const GameObject* nextSpawnPoint(const std::vector<ObjectRef>& points, int& ransu);

// A copy of `source` at `point`'s position with no rotation, active.
GameObject* spawnAt(const GameObject& source, const GameObject& point);

}  // namespace zuvo
