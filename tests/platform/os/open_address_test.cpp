// Outside addresses: only build-settings http(s) addresses, never anything else.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/os/open_address.h"

namespace zuvo::os {
namespace {

TEST(OpenAddress, OnlySafeWebAddressesPass) {
  struct Case {
    const char* address;
    bool safe;
  };
  const Case cases[] = {
      {"https://zuvo.example.com/privacy", true},
      {"http://example.com", true},
      {"https://", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https:///path", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSafeWebAddress(c.address), c.safe) << c.address;
}

// Callers pass a key, and the address is looked up from it. A full address fails even when it
// equals one of the configured ones.
TEST(OpenAddress, OpensOnlyNamedBuildAddressesAndRecordsThemHeadless) {
  log::setStderr(false);
  // In this mode an address is noted in a list, so the test can read what would have been opened.
  setRecordOnly(true);
  clearRecordedAddresses();
  EXPECT_TRUE(openAddress("privacy_policy"));
  EXPECT_FALSE(openAddress("https://zuvo.example.com/privacy")) << "an address is never taken as a key";
  EXPECT_FALSE(openAddress("no_such_key"));
  // The two refused calls must leave no entry.
  ASSERT_EQ(recordedAddresses().size(), 1u);
  EXPECT_EQ(recordedAddresses()[0], "https://zuvo.example.com/privacy");
  setRecordOnly(false);
  log::setStderr(true);
}

}  // namespace
}  // namespace zuvo::os
