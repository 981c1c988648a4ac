/*
 * Appends entries until the next would pass a byte cap, then moves the full file to ".1" and goes
 * on in an empty one, so at most two files exist. The first tests drive CappedAppendFile directly
 * with tiny caps to pin where the switch falls. The last two check the same limit through the log
 * file and the analytics file, which choose their own paths and entry formats.
 */
#include "platform/io/capped_append_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/os/analytics_file.h"
#include "support/temp_folder.h"

namespace zuvo {
namespace {

// A file that can't be read turns into a marker text, so a comparison fails with a readable
// message.
std::string contents(const std::string& path) { return readFile(path).value_or("<missing>"); }

// Lines of 10 bytes under a cap of 35: three fit, the fourth starts a new file.
TEST(CappedAppendFile, StartsANewFileBeforePassingTheCapAndKeepsOneOlder) {
  test::TempFolder dir{"zuvo-capped"};
  const std::string path = dir.file("events.txt");
  CappedAppendFile file;
  ASSERT_TRUE(file.open(path, 35));
  const char* lines[] = {"line 0001\n", "line 0002\n", "line 0003\n", "line 0004\n", "line 0005\n",
                         "line 0006\n", "line 0007\n"};
  for (const char* line : lines) ASSERT_TRUE(file.append(line));
  EXPECT_EQ(contents(path), "line 0007\n");
  EXPECT_EQ(contents(path + ".1"), "line 0004\nline 0005\nline 0006\n") << "only the newest older file stays";
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));

  // A file reopened near its cap counts what it already holds.
  file.close();
  ASSERT_TRUE(file.open(path, 25));
  ASSERT_TRUE(file.append("line 0008\n"));
  ASSERT_TRUE(file.append("line 0009\n"));
  EXPECT_EQ(contents(path), "line 0009\n");
  EXPECT_EQ(contents(path + ".1"), "line 0007\nline 0008\n");
}

TEST(CappedAppendFile, AnEntryLargerThanTheCapStillGoesInWhole) {
  test::TempFolder dir{"zuvo-capped"};
  const std::string path = dir.file("big.txt");
  CappedAppendFile file;
  // Both entries are 11 bytes against a cap of 4. Neither is split or dropped; the second simply
  // starts a new file.
  ASSERT_TRUE(file.open(path, 4));
  ASSERT_TRUE(file.append("0123456789\n"));
  ASSERT_TRUE(file.append("abcdefghij\n"));
  EXPECT_EQ(contents(path), "abcdefghij\n");
  EXPECT_EQ(contents(path + ".1"), "0123456789\n");
}

TEST(CappedAppendFile, TheLogFileStaysUnderFourMebibytes) {
  test::TempFolder dir{"zuvo-capped"};
  const std::string path = dir.file("zuvo.log");
  log::setStderr(false);
  ASSERT_TRUE(log::openFile(path));
  const std::string text(1000, 'x');
  // At least 6,000,000 bytes are written, more than one cap of 4,194,304 but less than two, so the
  // log switches files once.
  for (int i = 0; i < 6000; ++i) log::info("test", text);
  log::info("test", "the last line");
  log::closeFile();
  log::setStderr(true);
  constexpr std::uintmax_t kCap = 4u << 20;
  EXPECT_LE(std::filesystem::file_size(path), kCap);
  // A line is little over 1000 bytes, so a full file stops less than 2000 bytes short of the cap.
  EXPECT_GT(std::filesystem::file_size(path + ".1"), kCap - 2000);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), kCap);
  const std::string tail = contents(path);
  const std::string last = "[info] test: the last line\n";
  // Keeps the subtraction below from wrapping around when the file is shorter than the expected
  // ending.
  ASSERT_GE(tail.size(), last.size());
  EXPECT_EQ(tail.substr(tail.size() - last.size()), last);
}

TEST(CappedAppendFile, AnalyticsKeepsItsCap) {
  test::TempFolder dir{"zuvo-capped"};
  os::FileAnalytics analytics(dir.path(), 200);
  for (int i = 0; i < 40; ++i) analytics.CustomEvent("roundEnd", {{"round", i}});
  const std::string path = dir.file("analytics.jsonl");
  EXPECT_LE(std::filesystem::file_size(path), 200u);
  // file_size throws for a missing file, so this also proves that a switch took place.
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 200u);
  EXPECT_NE(contents(path).find("\"round\": 39"), std::string::npos) << contents(path);
}

}  // namespace
}  // namespace zuvo
