/*
 * Checks text-to-number parsing and float formatting in both directions. Literal tables fix which
 * texts are accepted or refused and which text a float produces. Two further tests feed formatted
 * text back into parseFloat: the shortest form must restore the exact bits, while the seven-digit
 * form only has to land close.
 */
#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zuvo {
namespace {

TEST(NumberText, ParseIntTakesTheWholeText) {
  EXPECT_EQ(parseInt("0"), 0);
  EXPECT_EQ(parseInt("42"), 42);
  EXPECT_EQ(parseInt("-17"), -17);
  EXPECT_EQ(parseInt("+5"), 5);
  EXPECT_EQ(parseInt("2147483647"), 2147483647);
  EXPECT_EQ(parseInt("-2147483648"), std::numeric_limits<int>::min());
  // The two ten-digit numbers lie one step outside the int range and must fail, not wrap or clamp.
  // "+-1" catches a parser that strips a plus and then accepts a signed number.
  for (const char* bad : {"", "+", "-", "2147483648", "-2147483649", " 1", "1 ", "1.5", "0x10", "12a", "+-1", "++1",
                          "1e3"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseInt(bad));
  }
}

TEST(NumberText, ParseFloatIgnoresTheLocaleAndTakesTheWholeText) {
  EXPECT_EQ(parseFloat("12.2"), 12.2f);
  EXPECT_EQ(parseFloat("-0.5"), -0.5f);
  EXPECT_EQ(parseFloat("+3"), 3.0f);
  EXPECT_EQ(parseFloat(".25"), 0.25f);
  EXPECT_EQ(parseFloat("1.234568E+07"), 1.234568e7f);
  EXPECT_EQ(parseFloat("1E-05"), 1e-5f);
  EXPECT_EQ(parseFloat("Infinity"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(parseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  const auto nan = parseFloat("NaN");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
  // "1e40" is above the largest float, about 3.4e38, and must fail instead of turning into
  // infinity. "1,5" must fail as a whole, not stop at 1.
  for (const char* bad : {"", "+", "1,5", " 1", "1 ", "1.2.3", "abc", "1e", "0x1p3", "1e40", "+-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseFloat(bad));
  }
}

// At most seven significant digits, without trailing zeros: 0.6f * 100 is about 60.000004 and
// gives "60". In this table decimal exponents -4 to 6 print plainly and those outside use E
// notation, so 9999999 stays plain but 12345678 becomes 1.234568E+07.
TEST(NumberText, FormatFloatTable) {
  const std::pair<float, const char*> table[] = {
      {0.6f * 100, "60"},
      {12.2f, "12.2"},
      {40.f, "40"},
      {0.1f, "0.1"},
      {0.f, "0"},
      {-0.f, "0"},
      {1.f, "1"},
      {-1.5f, "-1.5"},
      {100.f, "100"},
      {20.f, "20"},
      {0.3333333f, "0.3333333"},
      {2.f / 3.f, "0.6666667"},
      {123.456f, "123.456"},
      {1234567.f, "1234567"},
      {9999999.f, "9999999"},
      {12345678.f, "1.234568E+07"},
      {10000000.f, "1E+07"},
      {-12345678.f, "-1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {0.00001f, "1E-05"},
      {0.000012345f, "1.2345E-05"},
      {1e20f, "1E+20"},
      {3.4028235e38f, "3.402823E+38"},
      {1.17549435e-38f, "1.175494E-38"},
      {1e-45f, "1.401298E-45"},
      {9999999.5f, "1E+07"},  // 10000000 exactly: rounding moves the exponent
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& [value, text] : table) {
    SCOPED_TRACE(text);
    EXPECT_EQ(formatFloat(value), text);
  }
}

TEST(NumberText, FormatFloatShortestTable) {
  EXPECT_EQ(formatFloatShortest(0.1f), "0.1");
  EXPECT_EQ(formatFloatShortest(0.6f * 100), "60.000004");
  EXPECT_EQ(formatFloatShortest(12.2f), "12.2");
  EXPECT_EQ(formatFloatShortest(-0.f), "-0");
  EXPECT_EQ(formatFloatShortest(1e-45f), "1e-45");
  EXPECT_EQ(formatFloatShortest(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(formatFloatShortest(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(formatFloatShortest(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberText, ShortestFormReadsBackToTheSameFloat) {
  // A deterministic sweep over bit patterns: every sign, exponent and a spread of mantissas.
  std::uint32_t bits = 0x12345678;
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    // The multiplier is one above a multiple of four and the increment is odd, which gives the
    // full 32-bit period, so no pattern repeats within the 20000 steps.
    bits = bits * 1664525u + 1013904223u;  // LCG over all patterns
    const float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) continue;
    const std::string text = formatFloatShortest(value);
    const auto back = parseFloat(text);
    ASSERT_TRUE(back) << text;
    // Compares bits because -0 == 0 would hide a lost sign.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), bits) << text;
    ++checked;
  }
  // About one pattern in 256 is infinity or NaN, some 78 of the 20000, so this floor fails if the
  // loop skips far more than that.
  EXPECT_GT(checked, 19000);
  for (float value : {0.1f, 0.6f * 100, 1e-45f, 3.4028235e38f, 1.17549435e-38f, 16777217.f, -0.f}) {
    const auto back = parseFloat(formatFloatShortest(value));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value));
  }
}

TEST(NumberText, PlayerFormReadsBackWithinSevenDigits) {
  for (float value : {0.6f * 100, 12.2f, 123.456f, 1.2345678e-3f, 98765.43f}) {
    const auto back = parseFloat(formatFloat(value));
    ASSERT_TRUE(back);
    // Rounding to seven digits shifts a value by at most 5e-7 of its size, so 1e-6 also leaves
    // room for float rounding.
    EXPECT_NEAR(*back, value, std::fabs(value) * 1e-6f);
  }
}

}  // namespace
}  // namespace zuvo
