/*
 * Scalar math functions are checked here against tables of worked values: each table row holds
 * inputs or a computed result beside the expected number, and one loop compares them. Edge rows
 * pin down what happens for empty ranges, exact ties, NaN and values beyond int. The SmoothDamp
 * and RateOfChange tests differ, because each result depends on state left by the call before, so
 * their steps must run in order. Comparisons are exact where a result must be exact and allow a
 * few float steps elsewhere.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace zuvo {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The return types are asserted as well as the values, because an int overload would cut 1.5f to 1
// and still pass the first value check.
TEST(Mathf, ClampPicksTheFloatOverloadForMixedArguments) {
  static_assert(std::is_same_v<decltype(Clamp(0.5f, 0, 1)), float>);
  static_assert(std::is_same_v<decltype(Clamp(5, 0, 3)), int>);
  EXPECT_EQ(Clamp(1.5f, 0, 1), 1.0f);
  EXPECT_EQ(Clamp(-7, -3, 3), -3);
  EXPECT_EQ(Clamp01(-0.25f), 0.0f);
}

TEST(Mathf, InterpolationAndStepping) {
  struct Case {
    const char* name;
    float actual, expected;
  };
  // The calls run while the table is built, so the name is what identifies a failing row.
  // InverseLerp accepts a reversed range: (2.5 - 10) / (0 - 10) = 0.75. An empty range must give 0
  // instead of dividing by zero.
  const std::vector<Case> cases = {
      {"Lerp inside", Lerp(2, 4, 0.25f), 2.5f},
      {"Lerp clamps above", Lerp(0, 10, 1.5f), 10},
      {"Lerp clamps below", Lerp(0, 10, -1), 0},
      {"LerpUnclamped extrapolates", LerpUnclamped(0, 10, 1.5f), 15},
      {"InverseLerp reversed range", InverseLerp(10, 0, 2.5f), 0.75f},
      {"InverseLerp clamps", InverseLerp(0, 10, 20), 1},
      {"InverseLerp of an empty range", InverseLerp(2, 2, 5), 0},
      {"MoveTowards steps up", MoveTowards(0, 10, 3), 3},
      {"MoveTowards steps down", MoveTowards(0, -10, 3), -3},
      {"MoveTowards stops on target", MoveTowards(9, 10, 3), 10},
      {"MoveTowards with zero step", MoveTowards(5, 10, 0), 5},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

TEST(Mathf, SignTreatsZeroAsPositive) {
  struct Case {
    float input, expected;
  };
  // -0.0f compares equal to 0 and must give 1, so testing the sign bit would fail. The 1e-30 rows
  // rule out a dead zone around zero.
  const std::vector<Case> cases = {{0, 1}, {-0.0f, 1}, {3, 1}, {-2, -1}, {-1e-30f, -1}, {1e-30f, 1}};
  for (const Case& c : cases) EXPECT_EQ(Sign(c.input), c.expected) << c.input;
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The tolerance is relative: a gap of 0.5 is accepted at a million, while 0.00001 is already too
  // much at 1. At zero there is nothing to scale by, and the remaining allowance must lie between
  // denorm_min and 1e-40.
  const std::vector<Case> cases = {
      {1, 1 + 1e-7f, true},  {1, 1.00001f, false}, {0, 0, true},
      {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 4, false},
      {0, std::numeric_limits<float>::denorm_min(), true}, {0, 1e-40f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
  struct Case {
    float t, length, expected;
  };
  // The length itself wraps to 0, and negative inputs count back from the top: -10 is one turn
  // below 350.
  const std::vector<Case> cases = {
      {370, 360, 10}, {-10, 360, 350}, {360, 360, 0}, {-720, 360, 0}, {7.5f, 2.5f, 0},
      {1.25f, 1, 0.25f},
      {-1e-6f, 360, 0},  // 360 - 1e-6 rounds to 360, which is 0 on the circle
      {5, 0, 0}, {5, -1, 0},  // no length: no NaN
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.expected) << c.t << " mod " << c.length;
  }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
  struct Case {
    float t, length, expected;
  };
  // The period is twice the length: with length 2, t = 3 is on the way back at 1 and t = 4 is at 0
  // again. Negative t mirrors about zero, and a zero length gives 0.
  const std::vector<Case> cases = {
      {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1},
      {2.5f, 2, 1.5f}, {-1, 2, 1}, {-3, 2, 1}, {3, 0, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.expected) << c.t;
}

TEST(Mathf, AnglesGoTheShortestWayRound) {
  struct Case {
    const char* name;
    float actual, expected;
  };
  // DeltaAngle lies above -180 and up to 180, so 181 becomes -179. LerpAngle adds that difference
  // to its start without wrapping: 350 + 20 * 0.5 = 360. MoveTowardsAngle returns the target as
  // given once it is within reach, hence 10 and not 370.
  const std::vector<Case> cases = {
      {"DeltaAngle across 0", DeltaAngle(350, 10), 20},
      {"DeltaAngle back across 0", DeltaAngle(10, 350), -20},
      {"DeltaAngle half turn is positive", DeltaAngle(0, 180), 180},
      {"DeltaAngle just past half", DeltaAngle(0, 181), -179},
      {"DeltaAngle of whole turns", DeltaAngle(720, -30), -30},
      {"LerpAngle 350 to 10", LerpAngle(350, 10, 0.5f), 360},
      {"LerpAngle 350 to 10 ends unwrapped", LerpAngle(350, 10, 1), 370},
      {"LerpAngle the other way", LerpAngle(10, 350, 0.5f), 0},
      {"LerpAngle clamps t", LerpAngle(0, 90, 2), 90},
      {"LerpAngle far inputs", LerpAngle(-720, 30, 1), -690},
      {"MoveTowardsAngle steps across 0", MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle lands on target", MoveTowardsAngle(350, 10, 30), 10},
      {"MoveTowardsAngle backwards", MoveTowardsAngle(10, 340, 5), 5},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

TEST(Mathf, RoundingIsHalfToEven) {
  struct Case {
    float input;
    int expected;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999997f catches rounding by
  // floor(x + 0.5): that sum rounds up to 1 in float.
  const std::vector<Case> cases = {
      {0.5f, 0},  {1.5f, 2},  {2.5f, 2},  {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
      {0.49999997f, 0}, {3.7f, 4}, {-3.7f, -4}, {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {kNaN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.input), c.expected) << c.input;
    // For NaN and the huge inputs the expected value is an int limit or 0, which the float result
    // of RoundHalfEven is not meant to match.
    if (!std::isnan(c.input) && std::fabs(c.input) < 1e9f) {
      EXPECT_EQ(RoundHalfEven(c.input), static_cast<float>(c.expected)) << c.input;
    }
  }
}

TEST(Mathf, FloorAndCeilToInt) {
  struct Case {
    float input;
    int floor, ceil;
  };
  // A plain cast truncates towards zero and would give 0 for the floor of -0.5. Casting NaN or 3e9
  // to int is undefined in C++, so those results must be chosen before any cast.
  const std::vector<Case> cases = {
      {2, 2, 2}, {2.1f, 2, 3}, {-0.5f, -1, 0}, {-2, -2, -2}, {3e9f, INT_MAX, INT_MAX},
      {-3e9f, INT_MIN, INT_MIN}, {kNaN, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloorToInt(c.input), c.floor) << c.input;
    EXPECT_EQ(CeilToInt(c.input), c.ceil) << c.input;
  }
}

TEST(Mathf, ClampedFloatToIntTruncatesAndSaturates) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float input;
    int expected;
  };
  // INT_MAX has no exact float and converts to 2^31, so an upper bound check must treat 2^31
  // itself as too large.
  const std::vector<Case> cases = {
      {1.9f, 1},
      {-1.9f, -1},
      {kNaN, 0},
      {kInf, INT_MAX},
      {-kInf, INT_MIN},
      {3e9f, INT_MAX},
      {-3e9f, INT_MIN},
      {2147483648.0f, INT_MAX},        // 2^31, one past the top
      {2147483520.0f, 2147483520},     // largest float below 2^31
      {-2147483648.0f, INT_MIN},       // exactly representable
  };
  for (const Case& c : cases) EXPECT_EQ(ClampedFloatToInt(c.input), c.expected) << c.input;
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
  float position = 0, velocity = 0;
  // 180 frames are three seconds, ten times the smoothing time of 0.3. The same velocity variable
  // has to be passed each frame, since the motion continues from it.
  for (int frame = 0; frame < 180; ++frame) {
    const float next = SmoothDamp(position, 10, velocity, 0.3f, kInfinity, 1.0f / 60);
    ASSERT_GE(next, position) << frame;  // monotonic towards the target
    ASSERT_LE(next, 10.0f) << frame;
    position = next;
  }
  EXPECT_NEAR(position, 10, 1e-3f);
  EXPECT_NEAR(velocity, 0, 1e-2f);
}

TEST(Mathf, SmoothDampLimitsSpeed) {
  float position = 0, velocity = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Without the limit of 2, a smoothing time of 0.1 would bring the position close to 100 within
    // this second.
    position = SmoothDamp(position, 100, velocity, 0.1f, 2.0f, 1.0f / 60);
  }
  // One second at no more than 2 units per second.
  EXPECT_GT(position, 1.0f);
  EXPECT_LE(position, 2.0f + 1e-4f);
}

TEST(Mathf, SmoothDampWithZeroTimeStepChangesNothing) {
  float velocity = 3;
  EXPECT_EQ(SmoothDamp(1, 5, velocity, 0.2f, kInfinity, 0), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
  velocity = 0;
  // Already on target with no time passing, a velocity computed as distance over time would be 0 /
  // 0.
  EXPECT_EQ(SmoothDamp(5, 5, velocity, 0.2f, kInfinity, 0), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, RateOfChangeKeepsItsRateOnZeroTimeSteps) {
  struct Step {
    float value, dt, expectedRate;
  };
  // The first sample has no predecessor; zero and negative steps keep the rate
  // but still record the value, so the next real step measures only itself.
  const std::vector<Step> steps = {
      {5, 0.1f, 0}, {6, 0.1f, 10}, {6.5f, 0, 10}, {9, -1, 10}, {10, 0.5f, 2}, {10, 0.25f, 0},
  };
  // One object runs through all steps. The step to 10 expects (10 - 9) / 0.5 = 2; had the 9 been
  // dropped, it would be (10 - 6.5) / 0.5 = 7.
  RateOfChange rate;
  for (const Step& s : steps) {
    EXPECT_FLOAT_EQ(rate.update(s.value, s.dt), s.expectedRate) << s.value;
    EXPECT_FLOAT_EQ(rate.rate(), s.expectedRate);
  }
  rate.update(20, 1);
  // After a reset the next sample counts as a first one: 100 gives 0, not (100 - 20) / 0.1 = 800.
  rate.reset();
  EXPECT_EQ(rate.update(100, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(rate.update(101, 0.1f), 10.0f);
}

}  // namespace
}  // namespace zuvo
