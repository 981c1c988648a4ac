/*
 * Checks the easing curves against a table of reference values, then their behaviour outside the
 * unit range and the mapping between curves and names. The three tests walk the same table, so a
 * curve is covered once it has a row there.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zuvo {
namespace {

// Two samples tell the curves apart: the InOut rows share 0.5 at the middle and differ only at the
// quarter.
struct EaseCase {
  Ease ease;
  float atQuarter;
  float atHalf;
};

// Reference values of the standard curves at t = 0.25 and t = 0.5.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InBack, -0.0641365f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726563f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

TEST(Ease, EndpointsAndKnownPoints) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(easeName(c.ease)));
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
    // InQuad gives 0.25 * 0.25 = 0.0625. Back and Elastic rows go below 0 or above 1, so results
    // must not be clamped.
    EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
    EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
  }
}

TEST(Ease, OutsideTheUnitRangeClampsAndNaNReadsAsStart) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(easeName(c.ease)));
    // Time is what gets clamped: -0.5 reads as 0 and 7 as 1.
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, 7.0f), 1.0f);
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
  for (const EaseCase& c : kCases) EXPECT_EQ(easeFromName(easeName(c.ease)), c.ease);
  // Differs from the enumerator OutSine only in the case of its first letter.
  EXPECT_FALSE(easeFromName("outSine").has_value());
  EXPECT_FALSE(easeFromName("").has_value());
}

}  // namespace
}  // namespace zuvo
