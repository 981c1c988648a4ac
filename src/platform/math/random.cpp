#include "platform/math/random.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;

// SplitMix64 finaliser: turns a seed into an unrelated one for the effects stream.
uint64_t MixSeed(uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Uniform in [-1, 1].
float Signed(Rng& rng) { return rng.Value() * 2.0f - 1.0f; }

}  // namespace

void Rng::seed(uint64_t seed) {
  // PCG's reference seeding: step once from zero, add the seed, step again.
  state_ = 0;
  nextU32();
  state_ += seed;
  nextU32();
}

uint32_t Rng::nextU32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

int Rng::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Lemire's multiply-shift with rejection: unbiased and division-free in the common case.
  uint64_t product = static_cast<uint64_t>(nextU32()) * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<uint64_t>(nextU32()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(product >> 32));
}

float Rng::Value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
  return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float Rng::Range(float a, float b) {
  const float r = a + (b - a) * Value();
  // Rounding in a + (b - a) can land just outside the range.
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

Vec3 Rng::InsideUnitSphere() {
  // Rejection from the cube is uniform and needs no sin/cos, whose results vary by platform.
  for (;;) {
    // Braced initialisers evaluate left to right, so the draw order is fixed.
    const Vec3 p{Signed(*this), Signed(*this), Signed(*this)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vec3 Rng::OnUnitSphere() {
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    // Points near the centre have too little precision in their direction.
    const float lengthSqr = p.sqrMagnitude();
    if (lengthSqr > 1e-4f) return p / std::sqrt(lengthSqr);
  }
}

Vec2 Rng::InsideUnitCircle() {
  for (;;) {
    const Vec2 p{Signed(*this), Signed(*this)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Rng& gameRandom() {
  static Rng rng(0);
  return rng;
}

Rng& effectsRandom() {
  static Rng rng(MixSeed(0));
  return rng;
}

void seedRandom(uint64_t seed) {
  gameRandom().seed(seed);
  effectsRandom().seed(MixSeed(seed));
}

}  // namespace zuvo
