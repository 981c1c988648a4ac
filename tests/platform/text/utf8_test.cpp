/*
 * Checks UTF-8 validation, counting, decoding, encoding and byte order mark removal. One table
 * runs the same bytes through isValid, codePointCount and decode, which must agree on what is well
 * formed. The encoder is then tested at the edges of each sequence length and read back through
 * decode.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zuvo {
namespace {

struct Utf8Case {
  const char* name;
  // A std::string and not a char pointer, so that a case can hold a zero byte.
  std::string bytes;
  bool valid;
  std::size_t codePoints;  // when valid
};

TEST(Utf8, ValidationTable) {
  // Cases sit on both sides of each limit: E0 9F BF would be U+07FF, which fits in two bytes, and
  // F4 90 80 80 would be U+110000, one past the end. A mark at the start counts as a code point,
  // so "bom" gives 2. Its literal is split because 'a' is a hex digit and would join the \xBF
  // escape.
  const Utf8Case cases[] = {
      {"empty", "", true, 0},
      {"ascii", "KEY,English", true, 11},
      {"two bytes", "\xC3\xA4\xC3\xB6", true, 2},                 // äö
      {"three bytes", "\xE2\x82\xAC", true, 1},                   // €
      {"four bytes", "\xF0\x9F\x9A\x93", true, 1},                // U+1F693 police car
      {"last code point", "\xF4\x8F\xBF\xBF", true, 1},           // U+10FFFF
      {"before surrogates", "\xED\x9F\xBF", true, 1},             // U+D7FF
      {"after surrogates", "\xEE\x80\x80", true, 1},              // U+E000
      {"embedded nul", std::string("a\0b", 3), true, 3},
      {"bom", "\xEF\xBB\xBF" "a", true, 2},
      {"overlong slash 2", "\xC0\xAF", false, 0},
      {"overlong C1", "\xC1\xBF", false, 0},
      {"overlong 3", "\xE0\x80\xAF", false, 0},
      {"overlong 3 max", "\xE0\x9F\xBF", false, 0},
      {"overlong 4", "\xF0\x80\x80\xAF", false, 0},
      {"overlong 4 max", "\xF0\x8F\xBF\xBF", false, 0},
      {"high surrogate", "\xED\xA0\x80", false, 0},
      {"low surrogate", "\xED\xBF\xBF", false, 0},
      {"above 10FFFF", "\xF4\x90\x80\x80", false, 0},
      {"F5 lead", "\xF5\x80\x80\x80", false, 0},
      {"FF byte", "\xFF", false, 0},
      {"lone continuation", "\x80", false, 0},
      {"truncated 2", "\xC3", false, 0},
      {"truncated 3", "\xE2\x82", false, 0},
      {"truncated 4", "\xF0\x9F\x9A", false, 0},
      {"truncated then ascii", "\xE2\x82" "a", false, 0},
      {"bad continuation", "\xC3\x28", false, 0},
      {"valid then bad", "abc\xC3", false, 0},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8::isValid(c.bytes), c.valid);
    const auto count = utf8::codePointCount(c.bytes);
    EXPECT_EQ(count.has_value(), c.valid);
    if (c.valid && count) {
      EXPECT_EQ(*count, c.codePoints);
    }
    EXPECT_EQ(utf8::decode(c.bytes).has_value(), c.valid);
  }
}

TEST(Utf8, DecodeGivesCodePoints) {
  const auto cps = utf8::decode("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x9A\x93");
  ASSERT_TRUE(cps);
  EXPECT_EQ(*cps, (std::u32string{U'a', 0xE4, 0x20AC, 0x1F693}));
}

TEST(Utf8, EncodeRoundTripsAndRejectsInvalidCodePoints) {
  // Takes the last value of each encoded length and the first of the next, such as 0x7F and 0x80,
  // plus both neighbours of the surrogate range.
  for (char32_t cp : {0x0u, 0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    std::string out;
    ASSERT_TRUE(utf8::appendCodePoint(out, cp)) << static_cast<std::uint32_t>(cp);
    const auto back = utf8::decode(out);
    ASSERT_TRUE(back) << static_cast<std::uint32_t>(cp);
    EXPECT_EQ(*back, std::u32string(1, cp));
  }
  for (char32_t cp : {0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
    std::string out = "x";
    EXPECT_FALSE(utf8::appendCodePoint(out, cp)) << static_cast<std::uint32_t>(cp);
    // A refused code point must leave the text already in the output untouched.
    EXPECT_EQ(out, "x");
  }
  EXPECT_EQ(utf8::encode(U"\u00C4\u00D6"), "\xC3\x84\xC3\x96");
  // One bad code point fails the whole string; the leading 'a' is not returned alone.
  EXPECT_FALSE(utf8::encode(std::u32string{U'a', char32_t{0xD800}}));
}

TEST(Utf8, StripBomRemovesOneLeadingMark) {
  EXPECT_EQ(utf8::stripBom("\xEF\xBB\xBFKEY"), "KEY");
  // Just one mark goes, so a second one stays as content.
  EXPECT_EQ(utf8::stripBom("\xEF\xBB\xBF\xEF\xBB\xBF"), "\xEF\xBB\xBF");
  EXPECT_EQ(utf8::stripBom("KEY\xEF\xBB\xBF"), "KEY\xEF\xBB\xBF");
  // Two of the three bytes are not a mark and are kept.
  EXPECT_EQ(utf8::stripBom("\xEF\xBB"), "\xEF\xBB");
  EXPECT_EQ(utf8::stripBom(""), "");
}

}  // namespace
}  // namespace zuvo
