#pragma once
// The random stream of visual effects (particles): PCG32 with our own range
// mapping, so a seed gives the same effect on every platform and library, and
// effects never disturb the gameplay generator. A few ns per number.
#include <cstdint>

namespace zuvo::render {

class EffectRandom {
 public:
  explicit EffectRandom(uint64_t seed = 0x853c49e6748fea9bull) { reseed(seed); }
  void reseed(uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
  }
  uint32_t next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + kIncrement;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  // 0..1 inclusive of both ends.
  float unit() { return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1); }
  // Between a and b in either order, both ends included.
  float range(float a, float b) { return a + (b - a) * unit(); }

 private:
  static constexpr uint64_t kIncrement = 1442695040888963407ull;
  uint64_t state_ = 0;
};

}  // namespace zuvo::render
