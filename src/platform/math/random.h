#pragma once
// Seedable random numbers that give the same sequence on every machine and
// standard library: PCG32 (XSH-RR) with our own range mappings. Only
// integer arithmetic, IEEE division and sqrt are used, so results are exact.
#include <cstdint>

#include "platform/math/vector.h"

namespace zuvo {

class Rng {
 public:
  explicit Rng(uint64_t seed = 0) { this->seed(seed); }

  void seed(uint64_t seed);
  uint32_t nextU32();

  // Uniform in [a, b): the top is excluded (-4..4 gives -4..3); b <= a returns a.
  int Range(int a, int b);
  // Uniform between a and b, both ends included, in either order.
  float Range(float a, float b);
  // Uniform in [0, 1], both ends included.
  float Value();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Vec2 InsideUnitCircle();

  // The whole generator state, for frame digests and replays.
  uint64_t state() const { return state_; }
  void setState(uint64_t state) { state_ = state; }

 private:
  // PCG32's default stream; any odd number selects a stream.
  static constexpr uint64_t kIncrement = 1442695040888963407ull;
  uint64_t state_ = 0;
};

// The game's stream: everything that affects play draws from it.
Rng& gameRandom();
// A separate stream for particles and other looks, so turning effects on or
// off never changes play.
Rng& effectsRandom();
// Reseeds both streams from one seed (each is derived from it differently).
void seedRandom(uint64_t seed);

}  // namespace zuvo
