// Time and distance texts and the small utilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/core/core_test_support.h"
#include "platform/math/random.h"
#include "progress/my_utils.h"

namespace zuvo::test {
namespace {

// Feeds the MyUtils helpers tables of inputs with the exact texts, colours or orders expected. Bad
// input gives a fixed fallback instead of a failure, and where a log line is expected a LogCapture
// is opened first.
TEST(MyUtilsText, TimesAreTruncatedFieldByField) {
  // Cutting keeps 59.999 at 59.99 instead of turning it into a full minute. Minutes run past two
  // digits, as 6000 seconds show, and a value that is no number reads as zero.
  const std::pair<float, const char*> cases[] = {
      {75.258f, "01:15.25"}, {0, "00:00.00"},        {6000, "100:00.00"}, {59.999f, "00:59.99"},
      {60, "01:00.00"},      {3599.5f, "59:59.50"}, {9.5f, "00:09.50"},
      {std::numeric_limits<float>::quiet_NaN(), "00:00.00"}};
  for (auto [t, text] : cases) {
    EXPECT_EQ(MyUtils::formattedTime(t), text) << t;
    EXPECT_EQ(MyUtils::floatToTimecodeString(t), text);
  }
}

TEST(MyUtilsText, DistancesSwitchToKilometresAtOneThousand) {
  // Distances are rounded to three decimals and drop trailing zeros: 1234.6 metres are 1.2346 km
  // and read 1.235.
  const std::pair<float, const char*> cases[] = {
      {999, "999 meters"}, {12.5f, "12.5 meters"}, {1000, "1 km"},
      {1500.5f, "1.5 km"}, {2500.5f, "2.5 km"},    {1234.6f, "1.235 km"}};
  for (auto [m, text] : cases) EXPECT_EQ(MyUtils::formattedDistance(m), text) << m;
}

TEST(MyUtilsText, HexColoursAndTheirBadInput) {
  EXPECT_EQ(MyUtils::HexToColor("FF8000"), (Color{1, 128 / 255.0f, 0, 1}));
  // Small letters are accepted, and the last two digits do not affect the result: alpha stays 1.
  EXPECT_EQ(MyUtils::HexToColor("00ff00AA"), (Color{0, 1, 0, 1}));
  LogCapture logs;
  for (const char* bad : {"", "FF80", "GG0000", "12345"}) EXPECT_EQ(MyUtils::HexToColor(bad), Color::black()) << bad;
  EXPECT_EQ(logs.lines.size(), 4u);
}

TEST(MyUtilsText, CleanUpAsciiAndTesting) {
  EXPECT_EQ(MyUtils::strCleanUp("HeavyVan"), "Heavy Van");
  // A space goes in where a capital follows a small letter, and an existing space is not doubled.
  EXPECT_EQ(MyUtils::strCleanUp("big RigCar"), "big Rig Car");
  EXPECT_EQ(MyUtils::intToAscii(65), "A");
  EXPECT_EQ(MyUtils::intToAscii(200), "");
  LogCapture logs;
  MyUtils::Testing("hello");
  EXPECT_TRUE(logs.contains("MyUtils.Testing says: hello"));
}

TEST(MyUtilsShuffle, PermutesInPlaceRepeatablyForASeed) {
  std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> b = a;
  seedRandom(9);
  std::vector<int>& same = MyUtils::Shuffle(a);
  EXPECT_EQ(&same, &a);
  // Same seed and same start order, so both shuffles must agree.
  seedRandom(9);
  MyUtils::Shuffle(b);
  EXPECT_EQ(a, b);
  // Sorting back to 1 to 8 proves that no element was lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> empty;
  EXPECT_TRUE(MyUtils::Shuffle(empty).empty());
}

}  // namespace
}  // namespace zuvo::test
