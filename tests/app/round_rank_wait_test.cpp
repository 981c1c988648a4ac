// A finished round's line waits for the player's rank on the stage board:
// printed with it once answered, at once signed out, as unknown when the
// answer never comes or the next round ends first.
#include <gtest/gtest.h>

#include "app/round_rank_wait.h"
#include "social/gp_test_support.h"

namespace zuvo::test {
namespace {

using services::RequestKind;

class RoundRankWaitTest : public GatewayTest {
 protected:
  RoundRankWait wait{[this](const std::string& line) { printed.push_back(line); }};
  std::vector<std::string> printed;
  static RoundRankWait::Line line(const std::string& name) {
    return [name](std::optional<int> rank) { return name + " " + (rank ? std::to_string(*rank) : "null"); };
  }
  void afterFrames(int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      wait.afterFrame();
    }
  }
};

TEST_F(RoundRankWaitTest, TheLineWaitsForItsRankAndGivesUpWhenNoneComes) {
  startGateway();
  gameServices().SubmitScoreById("leaderboard_mall", 30000);
  wait.roundEnded("leaderboard_mall", line("first"));
  EXPECT_TRUE(printed.empty());
  afterFrames(1);
  ASSERT_EQ(printed, std::vector<std::string>{"first 1"});

  holdAnswers(RequestKind::LoadPlayerScore);
  wait.roundEnded("leaderboard_mall", line("lost"));
  afterFrames(RoundRankWait::kMaxFrames - 1);
  EXPECT_EQ(printed.size(), 1u);
  afterFrames(1);
  EXPECT_EQ(printed.back(), "lost null");

  wait.roundEnded("leaderboard_mall", line("overtaken"));
  wait.roundEnded("", line("boardless"));  // a stage without a board goes at once
  const std::vector<std::string> expected = {"first 1", "lost null", "overtaken null", "boardless null"};
  EXPECT_EQ(printed, expected);
  EXPECT_FALSE(wait.waiting());
}

TEST_F(RoundRankWaitTest, SignedOutTheLineGoesAtOnceWithoutARank) {
  startGateway(false);
  holdAnswers(RequestKind::SignIn);
  wait.roundEnded("leaderboard_mall", line("round"));
  EXPECT_EQ(printed, std::vector<std::string>{"round null"});
  EXPECT_TRUE(requestsOf(RequestKind::LoadPlayerScore).empty());
}

}  // namespace
}  // namespace zuvo::test
