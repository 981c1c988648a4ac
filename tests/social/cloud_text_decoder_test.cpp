// The decoder of cloud copies: what the game writes reads back; anything
// else is refused with a reason, and banks are brought into range.
#include <gtest/gtest.h>

#include <climits>

#include "social/cloud_text_decoder.h"
#include "social/cloud_test_support.h"

namespace zuvo::test {
namespace {

// Progress goes through text and back, and the whole maps are compared, so the entries left
// untouched must survive as well as the four changed fields.
TEST(CloudTextDecoder, ReadsBackWhatTheProgressStoreWrites) {
  ProductDictionary products = freshProducts();
  products.at("beach").unlocked = true;
  products.at("beach").timeRecord = 41.25f;
  products.at("global").bank = 123456;
  products.at("ICE CLEANER").unlocked = true;
  const auto decoded = decodeCloudText(progressText(products));
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded.value(), products);
}

// Every limit is met exactly in one text: the first entry has the longest key and the longest
// name, the others fill up the count.
TEST(CloudTextDecoder, AcceptsTheLimitsThemselves) {
  const std::string text = rawProgressText([](RecordWriter& w) {
    w.writeCount(kMaxCloudProducts);
    writeProduct(w, std::string(kMaxCloudName, 'k'), 0, 0, true, std::string(kMaxCloudName, 'n'));
    // Counting from 1001 ("p1001", "p1002", ...) keeps the keys distinct, since a key listed twice
    // makes the decoder refuse the whole text.
    for (std::uint32_t i = 1; i < kMaxCloudProducts; ++i) writeProduct(w, "p" + std::to_string(1000 + i));
  });
  const auto decoded = decodeCloudText(text);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded.value().size(), kMaxCloudProducts);
}

// A bank out of range is repaired, unlike a bad time, which gets the text refused: -5 reads as 0
// and 1,000,000,000 as 999,999,999.
TEST(CloudTextDecoder, BanksOutsideTheRangeAreClamped) {
  const std::pair<int, int> cases[] = {{-5, 0}, {INT_MIN, 0}, {0, 0}, {999'999'999, 999'999'999},
                                       {1'000'000'000, 999'999'999}, {INT_MAX, 999'999'999}};
  for (auto [written, read] : cases) {
    // The init-capture copies the structured binding into an ordinary variable, because C++17 does
    // not let a lambda capture the binding itself.
    const auto decoded = decodeCloudText(rawProgressText([written = written](RecordWriter& w) {
      w.writeCount(1);
      writeProduct(w, "global", written);
    }));
    ASSERT_TRUE(decoded) << written << ": " << decoded.error();
    EXPECT_EQ(decoded.value().at("global").bank, read) << written;
  }
}

TEST(CloudTextDecoder, RefusesHostileTextsWithAReason) {
  for (const HostileCloudText& hostile : hostileCloudTexts()) {
    const auto decoded = decodeCloudText(hostile.text);
    EXPECT_FALSE(decoded) << hostile.what;
    EXPECT_FALSE(decoded.error().empty()) << hostile.what;
  }
}

}  // namespace
}  // namespace zuvo::test
