#include "platform/text/base64.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

std::string asString(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(base64::encode(std::string_view(plain)), encoded);
    const auto decoded = base64::decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(asString(*decoded), plain);
  }
}

TEST(Base64, AllByteValuesRoundTrip) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
  for (std::size_t n = 0; n <= bytes.size(); n += 17) {
    const std::span<const std::uint8_t> part(bytes.data(), n);
    const std::string text = base64::encode(part);
    EXPECT_EQ(text.size() % 4, 0u);
    const auto back = base64::decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, std::vector<std::uint8_t>(part.begin(), part.end()));
  }
  EXPECT_EQ(base64::encode(std::span<const std::uint8_t>(bytes.data(), 3)), "//79");
}

TEST(Base64, WhitespaceIsIgnored) {
  for (const char* text : {"Zm9v\nYmFy", " Zm9vYmFy ", "Zm 9v\tYm\r\nFy", "Zm9vYg=\n=", "Zm9vYg==\n", "\n"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(base64::decode(text));
  }
  EXPECT_EQ(asString(*base64::decode("Zm9v\r\nYmFy\r\n")), "foobar");
}

TEST(Base64, MalformedInputFails) {
  const char* bad[] = {
      "Zm9",        // length not a multiple of four
      "Z",          // one character
      "Zm9vY",      // five characters
      "Zm9v!mFy",   // character outside the alphabet
      "Zm9v-mFy",   // URL-safe alphabet is not ours
      "Zm9v_mFy",
      "Zg=",        // padding cut short
      "Zg",         // padding missing
      "Z===",       // too much padding
      "====",       // padding only
      "Zg==Zg==",   // data after padding
      "Zm=v",       // padding in the middle of a group
      "Zg==\n=",    // extra padding after a complete group
      "Zh==",       // leftover bits not zero
      "Zm9=",       // leftover bits not zero
      "Zm9v\x80YmFy",  // non-ASCII byte
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(base64::decode(text));
  }
  EXPECT_FALSE(base64::decode(std::string("Zm9v\0YmFy", 9)));
}

}  // namespace
}  // namespace zuvo
