/*
 * Steps an index through the frames on a clock deadline and writes the current one into the
 * renderer found at start.
 */
#include "stage/swap_textures.h"

#include "platform/core/clock.h"
#include "platform/math/random.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo {

void SwapTextures::describe(TypeBuilder<SwapTextures>& b) {
  b.name("SwapTextures")
      .field("frames", &SwapTextures::frames)
      .field("swapRate", &SwapTextures::swapRate)
      .field("nextSwapAt", &SwapTextures::nextSwapAt);
}

void SwapTextures::Start() {
  // A rate of 3 ends up between 2.8 and 3.2; the first deadline is not varied.
  swapRate += effectsRandom().Range(-0.2f, 0.2f);
  rendi = getComponent<MeshRenderer>();
}

void SwapTextures::Update() {
  const float now = Time::time();
  if (now <= nextSwapAt || frames.empty()) return;
  nextSwapAt = now + swapRate;
  // Three frames run 1, 2, 0, 1; a negative or too large index returns to 0.
  index = index >= 0 && index + 1 < static_cast<int>(frames.size()) ? index + 1 : 0;
  if (MeshRenderer* r = rendi.get()) r->material().texture = frames[static_cast<size_t>(index)];
}

}  // namespace zuvo
