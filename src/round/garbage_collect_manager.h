#pragma once
// Marks a full collection every `frameFreq` frames. There is no garbage
// collector in this game, so it only counts the frames it would have collected on.
#include <cstdint>

#include "platform/core/component.h"

namespace zuvo {

class GarbageCollectManager : public Component {
 public:
  static void describe(TypeBuilder<GarbageCollectManager>& b);

  int frameFreq = 30;
  std::uint64_t collections = 0;

  void Awake() override;
  void Update() override;
};

}  // namespace zuvo
