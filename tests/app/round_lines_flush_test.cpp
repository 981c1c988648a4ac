// Each round's line reaches the output as soon as it is written: a run killed
// later (its stdout a pipe, so block-buffered) still shows every round whose
// credits are already in the bank.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

// Keeps what had been written at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  std::vector<std::string> flushed;

 protected:
  int sync() override {
    flushed.push_back(str());
    return 0;
  }
};

TEST(RoundLines, EachRoundLineIsFlushedWhenWritten) {
  TempFolder data("flush");
  RunOptions options;
  options.headless = true;
  options.json = true;
  options.autopilot = true;
  options.dataDir = data.path();
  options.stage = "mall";
  options.rounds = 2;
  options.maxRoundSeconds = 3;
  FlushRecorder buffer;
  std::ostream out(&buffer);
  ASSERT_EQ(runGame(options, out), 0) << buffer.str();
  const std::string all = buffer.str();
  const size_t firstEnd = all.find('\n');
  ASSERT_NE(firstEnd, std::string::npos) << all;
  const size_t secondEnd = all.find('\n', firstEnd + 1);
  ASSERT_NE(secondEnd, std::string::npos) << all;
  auto flushedAt = [&](size_t end) {
    for (const std::string& f : buffer.flushed)
      if (f == all.substr(0, end + 1)) return true;
    return false;
  };
  EXPECT_TRUE(flushedAt(firstEnd)) << "the first round's line waited in the buffer";
  EXPECT_TRUE(flushedAt(secondEnd)) << "the second round's line waited in the buffer";
}

}  // namespace
}  // namespace zuvo::test
