// The one parser for the game's JSON files: positioned errors, the nesting
// limit, shortened values in messages and kind-checked conversions.
#include "platform/io/json_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace zuvo {
namespace {

TEST(JsonText, ParseErrorsNameTheLineAndColumn) {
  struct Case {
    const char* name;
    const char* text;
    const char* position;
    const char* reason;
  };
  // Lines and columns count from 1. Input that stops early is reported one past its last
  // character: the cut line has 10, so column 11. The overflowing number is reported at its final
  // digit, column 6.
  const Case cases[] = {
      {"cut short", "{\"objects\": [\n  {\"id\": 1", "line 2, column 11", "unexpected end of input"},
      {"number out of range", "{\"a\":\n 1e999}", "line 2, column 6", "number overflow"},
      {"stray comma", "{\"a\": 1,}", "line 1, column 9", "expected string literal"},
      {"not JSON at all", "hello", "line 1, column 1", "invalid literal"},
      {"empty", "", "line 1, column 1", "unexpected end of input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(parseJsonText(c.text, error));
    EXPECT_NE(error.find(c.position), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The JSON library puts its own exception tag in front of its messages; it must not reach the
    // user.
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
  }
}

TEST(JsonText, NestingPastTheLimitIsRefusedWhereItStartsAndDeepFilesStillParse) {
  std::string error;
  // The text before the first bracket takes 13 columns, so bracket 1 is at column 14 and bracket
  // 64 at column 77. The depth is far beyond what recursive code could be expected to survive, so
  // the refusal must come at the limit and not after the whole text.
  const std::string deep = "{\"settings\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
  EXPECT_FALSE(parseJsonText(deep, error));
  // The object is level 1; the 64th bracket after it opens level 65.
  EXPECT_NE(error.find("line 1, column 77"), std::string::npos) << error;
  EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;

  // With no object around them the brackets alone use up every allowed level, which shows that the
  // limit itself is still accepted.
  const std::string atLimit = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(parseJsonText(atLimit, error)) << error;
  // Brackets inside strings are text, not nesting.
  const std::string inString = "[\"" + std::string(1000, '[') + "\\\"\"]";
  const std::optional<nlohmann::json> parsed = parseJsonText(inString, error);
  ASSERT_TRUE(parsed) << error;
  // 1000 brackets plus one quote, since the escape decodes to a single character. Taking that
  // escaped quote for the end of the string would throw off the depth count.
  EXPECT_EQ(parsed->at(0).get<std::string>().size(), 1001u);
}

TEST(JsonText, ValuesInMessagesAreCut) {
  const nlohmann::json cases[] = {std::string(10000, 'x'), nlohmann::json::array(), nlohmann::json(std::vector<int>(5000, 7)),
                                  nlohmann::json::parse(R"({"a": ")" + std::string(500, 'y') + R"("})")};
  // The bound holds for each kind of value, so a huge string, array or object can't flood a
  // message.
  for (const nlohmann::json& v : cases) EXPECT_LE(jsonExcerpt(v).size(), 83u);
  EXPECT_EQ(jsonExcerpt(nlohmann::json::parse("[1, 2]")), "[1,2]");
  // The limit counts only the characters kept; the dots and the quotes come on top.
  EXPECT_EQ(quotedExcerpt(std::string(200, 'k'), 10), "'kkkkkkkkkk...'");
}

TEST(JsonText, ConversionsCheckKindAndRange) {
  struct Case {
    const char* text;
    bool isInt, isFloat;
  };
  // Covers the edges of both types: 2147483648 is one past the largest int but fits a float, while
  // -1e39 is a valid double beyond float range. Strings and booleans are never converted, even
  // when they look numeric.
  const Case cases[] = {
      {"7", true, true},          {"-2147483648", true, true}, {"2147483648", false, true}, {"18446744073709551615", false, true},
      {"1.5", false, true},       {"1e300", false, false},     {"-1e39", false, false},     {"\"3\"", false, false},
      {"true", false, false},     {"null", false, false},      {"[1]", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const nlohmann::json v = nlohmann::json::parse(c.text);
    // 42 matches no row, so any write by a failed conversion shows. Callers can therefore preset a
    // default and ignore a false result.
    int i = 42;
    float f = 42;
    EXPECT_EQ(jsonInt(v, i), c.isInt);
    EXPECT_EQ(jsonFloat(v, f), c.isFloat);
    if (!c.isInt) {
      EXPECT_EQ(i, 42) << "left untouched";
    }
    if (!c.isFloat) {
      EXPECT_EQ(f, 42) << "left untouched";
    }
  }
}

}  // namespace
}  // namespace zuvo
