/*
 * Loads text resources by logical name, which text/resources.json under the asset root maps to a
 * file in the same folder. Most tests call useAssets to write their own registry and files and
 * then point the root at them; one reads the shipped assets instead. The fixture collects log
 * lines so that tests can look at the reason for a failure.
 */
#include "platform/io/text_resources.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace zuvo {
namespace {

class TextResources : public testing::Test {
 protected:
  void SetUp() override {
    log::setStderr(false);
    // The sink holds a pointer to this fixture, so TearDown must remove it before the object goes
    // away. The views are copied into strings because the lines are read later.
    log::setCaptureSink([this](log::Level, std::string_view tag, std::string_view text) {
      lines_.push_back(std::string(tag) + ": " + std::string(text));
    });
  }
  void TearDown() override {
    log::setCaptureSink({});
    log::setStderr(true);
    setAssetRoot("");
  }
  // Points the asset root at a private folder with the given registry and files.
  void useAssets(const std::string& registry, std::vector<std::pair<std::string, std::string>> files) {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it.
    ASSERT_TRUE(ensureFolder(dir_.file("text")));
    ASSERT_TRUE(writeFileAtomic(dir_.file("text/resources.json"), registry));
    for (const auto& [name, content] : files) ASSERT_TRUE(writeFileAtomic(dir_.file("text/" + name), content));
    setAssetRoot(dir_.path());
  }
  test::TempFolder dir_{"zuvo-text"};
  std::vector<std::string> lines_;
};

TEST_F(TextResources, TheShippedStringsLoad) {
  // No useAssets call here, so this needs the real asset folder of the build.
  const auto text = loadTextResource("zuvostrings");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("LANGUAGE NAME,PLAY,", 0), 0u);
}

TEST_F(TextResources, LoadsByLogicalNameAndStripsTheBom) {
  useAssets(R"({"zuvostrings": "strings.csv", "other": "other.txt"})",
            {{"strings.csv", "\xEF\xBB\xBFKEY,English\r\nHELLO,Hei \xC3\xA4\n"}, {"other.txt", "plain"}});
  // Only the three leading BOM bytes go; the CRLF and the two-byte character come through
  // unchanged.
  EXPECT_EQ(loadTextResource("zuvostrings"), "KEY,English\r\nHELLO,Hei \xC3\xA4\n");
  EXPECT_EQ(loadTextResource("other"), "plain");
}

TEST_F(TextResources, UnknownNamesAreNeverPaths) {
  useAssets(R"({"zuvostrings": "strings.csv"})", {{"strings.csv", "x"}, {"secret.txt", "no"}});
  // "strings.csv" is a registered file but not a registered name, so it fails like the unlisted
  // file. Names are case-sensitive too.
  for (const char* name : {"secret.txt", "strings.csv", "../text/strings.csv", "", "ZUVOSTRINGS"}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so every refusal has to log a line of its own.
    lines_.clear();
    EXPECT_FALSE(loadTextResource(name));
    EXPECT_FALSE(lines_.empty());
  }
}

TEST_F(TextResources, RegistryEntriesMustBePlainFileNames) {
  // Two entries contain a slash and the third is not a string. They are refused when looked up,
  // even though the registry itself is valid JSON.
  useAssets(R"({"escape": "../../etc/passwd", "folder": "sub/file.txt", "number": 3})", {});
  EXPECT_FALSE(loadTextResource("escape"));
  EXPECT_FALSE(loadTextResource("folder"));
  EXPECT_FALSE(loadTextResource("number"));
}

TEST_F(TextResources, BadRegistryOrContentFails) {
  useAssets("{not json", {});
  EXPECT_FALSE(loadTextResource("zuvostrings"));
  // Each useAssets call overwrites the registry in the same folder, so these steps rely on the
  // loader reading it anew on each call.
  useAssets(R"(["zuvostrings"])", {});
  EXPECT_FALSE(loadTextResource("zuvostrings"));
  useAssets(R"({"zuvostrings": "missing.csv"})", {});
  EXPECT_FALSE(loadTextResource("zuvostrings"));
  // 0xC4 starts a two-byte UTF-8 sequence, but the file ends there, so the content is not valid
  // UTF-8.
  useAssets(R"({"zuvostrings": "latin1.csv"})", {{"latin1.csv", "KEY,\xC4"}});
  // Drops the lines of the earlier failures, so the last one checked below comes from this load.
  lines_.clear();
  EXPECT_FALSE(loadTextResource("zuvostrings"));
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_.back().find("UTF-8"), std::string::npos) << lines_.back();
}

}  // namespace
}  // namespace zuvo
