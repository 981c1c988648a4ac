// "MySaves": the product dictionary as Base64 of our versioned record, the
// same text on every machine, and every kind of bad text refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/core/core_test_support.h"
#include "platform/text/base64.h"
#include "progress/product_dictionary_codec.h"
#include "progress/settings_serializer.h"

namespace zuvo::test {
namespace {

// Two records: "global" with a bank of 1650 and "mall" with 75.25 s and 3 crashes.
constexpr const char* kGoldenText =
    "WlZSQwEAAAABAAAAAgAAAAYAAABnbG9iYWwTAAAAcgYAAAYAAABnbG9iYWwAAAAAAAAAAAEEAAAAbWFsbAAAAAAAAAAABAAAAG1hbGwAgJZCAwAAAAE=";

// Pins the saved form of a product dictionary from both sides. These two products and the fixed
// text describe the same data, so encoding one must give the other and any layout change shows up
// at once. The refusal cases start from the decoded bytes, change one thing and encode again, so
// the fault lies in the record and not in the Base64. The last test takes the same products
// through the settings store under a key.
ProductDictionary goldenProducts() {
  ProductDictionary d;
  ZuvoData global(19, "global");
  global.bank = 1650;
  d.emplace("global", global);
  ZuvoData mall(0, "mall");
  mall.timeRecord = 75.25f;
  mall.crashRecord = 3;
  d.emplace("mall", mall);
  return d;
}

std::vector<std::uint8_t> goldenBytes() { return *base64::decode(kGoldenText); }

// A well-formed record listing the same key twice.
std::string twoRecordsNamed(const std::string& key) {
  // The fields follow the schema's order: key, two ints, name, float, int, bool. Apart from the
  // repeated key everything here is valid, so only the duplicate can cause a refusal.
  RecordWriter w;
  w.writeHeader(kProductDictionarySchema.id, 1);
  w.writeCount(2);
  for (int i = 0; i < 2; ++i) {
    w.writeString(key);
    w.writeI32(0);
    w.writeI32(0);
    w.writeString(key);
    w.writeF32(0);
    w.writeI32(0);
    w.writeBool(false);
  }
  return base64::encode(w.bytes());
}

TEST(ProductDictionaryText, EncodesToTheSameBytesEverywhere) {
  auto text = SettingsSerializer::ToText(goldenProducts());
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.value(), kGoldenText);
  const std::vector<std::uint8_t> bytes = goldenBytes();
  // The header and count take 16 bytes. "global" needs 37 (two strings of 4 + 6, four 4-byte
  // numbers, one bool) and "mall" 33, which makes 86.
  ASSERT_EQ(bytes.size(), 86u);
  EXPECT_EQ(std::memcmp(bytes.data(), "ZVRC", 4), 0);
  // "mall"'s time is the little-endian bit pattern of 75.25f.
  const std::uint8_t time[] = {0x00, 0x80, 0x96, 0x42};
  // "mall" starts at 16 + 37 = 53; its key, two ints and name take 8 bytes each, so the float sits
  // at 77.
  EXPECT_EQ(std::memcmp(bytes.data() + 77, time, 4), 0);
}

TEST(ProductDictionaryText, RoundTripsEveryFieldExactly) {
  ProductDictionary d = goldenProducts();
  // Negative ids, banks and crash counts are legal values and must survive, as must keys with
  // spaces or non-ASCII letters; only a negative time is refused.
  ZuvoData odd(-5, "ICE CLEANER");
  odd.bank = std::numeric_limits<int>::min();
  odd.timeRecord = 1.0e30f;
  odd.crashRecord = -1;
  odd.unlocked = true;
  d.emplace("ICE CLEANER", odd);
  d.emplace("h\xC3\xA4ly", ZuvoData(7, "h\xC3\xA4ly"));
  auto text = SettingsSerializer::ToText(d);
  ASSERT_TRUE(text.ok());
  auto back = SettingsSerializer::FromText<ProductDictionary>(text.value());
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), d);
}

TEST(ProductDictionaryText, RefusesEveryKindOfBadText) {
  const std::vector<std::uint8_t> good = goldenBytes();
  // Works on a copy, so each case differs from the good bytes by its own edit alone.
  auto edited = [&](auto&& edit) {
    std::vector<std::uint8_t> b = good;
    edit(b);
    return base64::encode(b);
  };
  // Numbers are little-endian, so byte 15 is the top of the count and 0x7f there claims over two
  // billion records. Bytes 79 and 80 end the time of "mall": 0x42968000 becomes the NaN
  // 0x7fc08000, or -75.25 when only the sign bit is set.
  const std::pair<const char*, std::string> cases[] = {
      {"not Base64", "@@not base64@@"},
      {"cut Base64", std::string(kGoldenText).substr(0, 10)},
      {"truncated", edited([](auto& b) { b.resize(b.size() - 3); })},
      {"trailing bytes", edited([](auto& b) { b.push_back(0); })},
      {"another version", edited([](auto& b) { b[8] = 2; })},
      {"another record type", edited([](auto& b) { b[4] = 2; })},
      {"no magic", edited([](auto& b) { b[0] = 'X'; })},
      {"a count past the data", edited([](auto& b) { b[12] = 3; })},
      {"a huge count", edited([](auto& b) { b[15] = 0x7f; })},
      {"a bool that is neither 0 nor 1", edited([](auto& b) { b.back() = 2; })},
      {"a duplicate key", twoRecordsNamed("mall")},
      {"a NaN time", edited([](auto& b) { b[79] = 0xc0; b[80] = 0x7f; })},
      {"a negative time", edited([](auto& b) { b[80] = 0xc2; })},
      {"a string length past the data", edited([](auto& b) { b[16] = 0xff; })},
      {"bad UTF-8", edited([](auto& b) { b[20] = 0xff; })},
  };
  for (const auto& [what, text] : cases) {
    auto r = SettingsSerializer::FromText<ProductDictionary>(text);
    EXPECT_FALSE(r.ok()) << what;
    EXPECT_FALSE(r.error().empty()) << what;
  }
}

using SettingsSerializerStore = EngineTest;

TEST_F(SettingsSerializerStore, SavesAndLoadsUnderAKeyAndKnowsAbsentAndMistypedKeys) {
  // An absent key is a first run, not an error: it loads as an empty dictionary, while a key
  // holding an int fails.
  auto absent = SettingsSerializer::Load<ProductDictionary>("MySaves");
  ASSERT_TRUE(absent.ok());
  EXPECT_TRUE(absent.value().empty());
  ASSERT_TRUE(SettingsSerializer::Save("MySaves", goldenProducts()));
  EXPECT_EQ(engine.settings().getString("MySaves"), kGoldenText);
  auto loaded = SettingsSerializer::Load<ProductDictionary>("MySaves");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value(), goldenProducts());
  engine.settings().setInt("MySaves", 5);
  EXPECT_FALSE(SettingsSerializer::Load<ProductDictionary>("MySaves").ok());
}

}  // namespace
}  // namespace zuvo::test
