#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace zuvo {
namespace {

// A state whose next output is 0xFFFFFFFF: the largest draw the generator can make.
// (The output is bits 27..58 of s ^ (s >> 18); this s sets exactly those.)
constexpr uint64_t kStateForMaxOutput = 576458553405997536ull;
// State 0 outputs 0: the smallest draw.
constexpr uint64_t kStateForZeroOutput = 0;

TEST(Random, FixedSeedGivesThePinnedSequence) {
  // PCG32 XSH-RR with the default increment; these never change between machines or builds.
  Rng rng(12345);
  const std::vector<uint32_t> expected = {0x5421840f, 0xbca9019b, 0xc8519e77,
                                          0x9105380b, 0x257c177c, 0xe139577e};
  for (uint32_t e : expected) EXPECT_EQ(rng.nextU32(), e);

  rng.seed(0);
  EXPECT_EQ(rng.nextU32(), 0xe823a24eu);
  EXPECT_EQ(rng.nextU32(), 0x7a7ecbd9u);
}

TEST(Random, RangeMappingsArePinnedToo) {
  Rng ints(12345);
  const std::vector<int> expectedInts = {-2, 1, 2, 0, -3, 3, 0, 0};
  for (int e : expectedInts) EXPECT_EQ(ints.Range(-4, 4), e);

  Rng wide(12345);
  const std::vector<int> expectedWide = {-342728, 473907, 564990, 132971};
  for (int e : expectedWide) EXPECT_EQ(wide.Range(-1000000, 1000000), e);

  Rng values(12345);
  const std::vector<float> expectedValues = {0.32863643765449524f, 0.736953854560852f,
                                             0.7824954390525818f};
  for (float e : expectedValues) EXPECT_EQ(values.Value(), e);
}

TEST(Random, StateRoundTripReplaysTheStream) {
  Rng rng(99);
  rng.nextU32();
  const uint64_t saved = rng.state();
  std::vector<uint32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(rng.nextU32());
  rng.setState(saved);
  for (uint32_t v : first) EXPECT_EQ(rng.nextU32(), v);

  Rng other(7);
  other.setState(saved);
  EXPECT_EQ(other.nextU32(), first[0]);
}

TEST(Random, IntRangeExcludesTheTopEvenForTheLargestDraw) {
  struct Case {
    int a, b, highest;
  };
  const std::vector<Case> cases = {
      {-4, 4, 3}, {0, 1, 0}, {10, 13, 12}, {INT_MIN, INT_MAX, INT_MAX - 1},
      {5, 5, 5},  {7, 3, 7},  // b <= a returns a
  };
  Rng rng;
  for (const Case& c : cases) {
    rng.setState(kStateForMaxOutput);
    EXPECT_EQ(rng.Range(c.a, c.b), c.highest) << c.a << ".." << c.b;
  }
  // The smallest draw maps to the bottom when the span divides 2^32 (no rejection).
  rng.setState(kStateForZeroOutput);
  EXPECT_EQ(rng.Range(-4, 4), -4);
}

TEST(Random, IntRangeRejectsTheDrawsThatWouldBiasIt) {
  // With a span of 3, 2^32 mod 3 = 1 draw value is surplus; the zero draw is
  // that one and must be replaced by the next.
  Rng rng;
  rng.setState(kStateForZeroOutput);
  Rng twoDraws;
  twoDraws.setState(kStateForZeroOutput);
  twoDraws.nextU32();
  const uint32_t replacement = twoDraws.nextU32();
  EXPECT_EQ(rng.Range(0, 3), static_cast<int>((static_cast<uint64_t>(replacement) * 3) >> 32));
  EXPECT_EQ(rng.state(), twoDraws.state());
}

TEST(Random, IntRangeCoversEveryValueEvenly) {
  Rng rng(2024);
  constexpr int kDraws = 30000;
  std::vector<int> counts(7, 0);
  for (int i = 0; i < kDraws; ++i) {
    const int v = rng.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    ++counts[v + 3];
  }
  for (int count : counts) EXPECT_NEAR(count, kDraws / 7, kDraws / 70);
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
  struct Case {
    float a, b;
  };
  // The last two round outside [min, max] at the ends unless clamped.
  const std::vector<Case> cases = {{2, 5}, {5, 2}, {-1, 1}, {-2.7f, 2.9f}, {3.3f, 0.3f}};
  Rng rng;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    rng.setState(kStateForZeroOutput);
    EXPECT_EQ(rng.Range(c.a, c.b), c.a);
    rng.setState(kStateForMaxOutput);
    EXPECT_EQ(rng.Range(c.a, c.b), c.b);
  }
  rng.setState(kStateForMaxOutput);
  EXPECT_EQ(rng.Value(), 1.0f);
  rng.setState(kStateForZeroOutput);
  EXPECT_EQ(rng.Value(), 0.0f);
}

TEST(Random, FloatRangeStaysInsideAndSpreads) {
  Rng rng(5);
  float lowest = 10, highest = -10, sum = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = rng.Range(3.0f, -1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 3.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    sum += v;
  }
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(highest, 2.99f);
  EXPECT_NEAR(sum / kDraws, 1.0f, 0.05f);
}

TEST(Random, GeometricSamplesLieInTheirShapes) {
  Rng rng(11);
  Vec3 sphereSum, surfaceSum;
  Vec2 circleSum;
  int outerHalf = 0;
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) {
    const Vec3 inside = rng.InsideUnitSphere();
    ASSERT_LE(inside.sqrMagnitude(), 1.0f);
    if (inside.magnitude() > 0.7937f) ++outerHalf;  // cube root of 1/2: half the volume
    sphereSum += inside;
    const Vec3 on = rng.OnUnitSphere();
    ASSERT_NEAR(on.magnitude(), 1.0f, 1e-6f);
    surfaceSum += on;
    const Vec2 disc = rng.InsideUnitCircle();
    ASSERT_LE(disc.sqrMagnitude(), 1.0f);
    circleSum += disc;
  }
  // Centred and uniform in volume, not clustered at the middle.
  EXPECT_LT((sphereSum / kDraws).magnitude(), 0.05f);
  EXPECT_LT((surfaceSum / kDraws).magnitude(), 0.05f);
  EXPECT_LT((circleSum / kDraws).magnitude(), 0.05f);
  EXPECT_NEAR(outerHalf, kDraws / 2, kDraws / 20);
}

TEST(Random, GameAndEffectsStreamsAreSeparate) {
  seedRandom(42);
  Rng reference(42);
  const uint32_t firstGame = gameRandom().nextU32();
  EXPECT_EQ(firstGame, reference.nextU32());
  const uint32_t firstEffects = effectsRandom().nextU32();
  EXPECT_NE(firstEffects, firstGame);

  // Drawing effects does not move the game stream.
  seedRandom(42);
  for (int i = 0; i < 100; ++i) effectsRandom().nextU32();
  EXPECT_EQ(gameRandom().nextU32(), firstGame);
  EXPECT_NE(effectsRandom().nextU32(), firstEffects);  // effects moved on

  seedRandom(42);
  EXPECT_EQ(effectsRandom().nextU32(), firstEffects);
  seedRandom(43);
  EXPECT_NE(gameRandom().nextU32(), firstGame);
}

}  // namespace
}  // namespace zuvo
