/*
 * Counts the frames whose number is a multiple of frameFreq, once Awake has made sure that value
 * is positive.
 */
#include "round/garbage_collect_manager.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace zuvo {

void GarbageCollectManager::describe(TypeBuilder<GarbageCollectManager>& b) {
  b.name("GarbageCollectManager").field("frameFreq", &GarbageCollectManager::frameFreq);
}

void GarbageCollectManager::Awake() {
  // Update uses this value as a divisor, so zero must not get through.
  if (frameFreq <= 0) {
    log::warn("round", "GarbageCollectManager.frameFreq " + std::to_string(frameFreq) + " is not positive; using 30");
    frameFreq = 30;
  }
}

void GarbageCollectManager::Update() {
  // With frameFreq 30, frames 30, 60 and 90 count.
  if (Time::frameCount() % static_cast<std::uint64_t>(frameFreq) == 0) ++collections;
}

}  // namespace zuvo
