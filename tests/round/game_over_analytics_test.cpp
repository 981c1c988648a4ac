// The "gameOver" analytics event: the reporter the player car gets, and the
// desktop sink that appends one JSON line per event to the data folder.
#include <fstream>
#include <sstream>

#include "platform/io/files.h"
#include "platform/os/analytics.h"
#include "platform/os/analytics_file.h"
#include "round/basic_game_over_info.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Follows a "gameOver" event from the reporter on the player car to a line in a temporary folder.
// The reporter hands its four values to whichever sink is installed, and the test reads the file
// back as lines. The sink is shared by the whole process, so each test installs its own and
// TearDown removes it.
class GameOverAnalyticsTest : public RoundTest {
 protected:
  void TearDown() override { os::installAnalytics(nullptr); }
  // A file that was never created reads as no lines, which the dropped-events test relies on.
  std::vector<std::string> lines() const {
    std::ifstream in(data.file("analytics.jsonl"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  TempFolder data{"analytics"};
};

TEST_F(GameOverAnalyticsTest, AWreckAppendsOneLineWithTheFourFields) {
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // sink writes. It must still be there afterwards, which shows that events are appended.
  std::ofstream(data.file("analytics.jsonl")) << "{\"event\": \"earlier\"}\n";
  os::installAnalytics(std::make_unique<os::FileAnalytics>(data.path()));
  GameObject* car = engine.createObject("PELAAJA_CAR");
  auto* reporter = dynamic_cast<GameOverAnalytics*>(findOrAddGameOverReporter(*car));
  ASSERT_NE(reporter, nullptr) << "the player car finds the game's reporter type";
  EXPECT_NE(car->getComponent<basicGameOverInfo>(), nullptr);

  reporter->Analytiikka("mall", 41.5f, "ICE CLEANER", 7);
  reporter->Analytiikka("moon", 3.25f, "MOON \"BUGGY\"", 0);
  // An edited store may hold any bytes: broken UTF-8 must not break the line.
  reporter->Analytiikka("mall", 2, "R\xC3\xA4ISY\xFF\xC3", 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         R"({"event": "earlier"})",
                         R"({"event": "gameOver", "level": "mall", "score": 41.5, "car": "ICE CLEANER", "enemiesDown": 7})",
                         R"({"event": "gameOver", "level": "moon", "score": 3.25, "car": "MOON \"BUGGY\"", "enemiesDown": 0})",
                         "{\"event\": \"gameOver\", \"level\": \"mall\", \"score\": 2, \"car\": \"R\xC3\xA4ISY\\ufffd\\ufffd\", "
                         "\"enemiesDown\": 1}"}));
}

TEST_F(GameOverAnalyticsTest, WithoutASinkOrAUsableFolderEventsGoNowhere) {
  basicGameOverInfo reporter;
  reporter.Analytiikka("mall", 1, "CAR", 0);
  // Capturing starts after the call made with no sink, so the message must come from the file
  // sink.
  LogCapture log;
  os::installAnalytics(std::make_unique<os::FileAnalytics>(""));
  reporter.Analytiikka("mall", 1, "CAR", 0);
  EXPECT_TRUE(log.contains("analytics events are dropped"));
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace zuvo::test
