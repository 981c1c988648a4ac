// The game's leaderboard picture: its lines, the player's entry marked, and
// that opening a board shows it under the main camera and replaces the last one.
#include <gtest/gtest.h>

#include "platform/render/camera_component.h"
#include "platform/render/text_mesh_component.h"
#include "social/gp_test_support.h"
#include "social/leaderboard_overlay.h"

namespace zuvo::test {
namespace {

using services::BoardPage;
using services::RequestKind;
using services::ScoreEntry;
using services::Status;

// Each entry has an id and a display name: "fake-player" is what the player is matched by,
// "Player" is what gets drawn. The scores are in thousandths of a second, so 95000 reads 01:35.00.
BoardPage moonPage() {
  return {"leaderboard_moon",
          {ScoreEntry{1, {"rival", "Ada"}, 95000, "01:35.00"}, ScoreEntry{2, {"fake-player", "Player"}, 61000, "01:01.00"}},
          2};
}

TEST(LeaderboardRowsTest, EntriesInOrderWithThePlayersMarked) {
  struct Case {
    BoardPage page;
    std::string player;
    std::vector<std::string> lines;
    // Index into lines with the heading as 0, so the second entry is 2. It is -1 when the player
    // is not on the page, when the player id is empty and when the board has no entries.
    int playerLine;
  };
  // The heading drops the "leaderboard_" prefix and turns underscores into spaces, as in FASTEST
  // LAP. An empty board still gets a second line to say so.
  const Case cases[] = {
      {moonPage(), "fake-player", {"LEADERBOARD: MOON", "#1  Ada  01:35.00", "#2  Player  01:01.00"}, 2},
      {moonPage(), "someone else", {"LEADERBOARD: MOON", "#1  Ada  01:35.00", "#2  Player  01:01.00"}, -1},
      {moonPage(), "", {"LEADERBOARD: MOON", "#1  Ada  01:35.00", "#2  Player  01:01.00"}, -1},
      {BoardPage{"leaderboard_mall", {}, 0}, "fake-player", {"LEADERBOARD: MALL", "NO SCORES YET"}, -1},
      {BoardPage{"leaderboard_fastest_lap", {}, 0}, "", {"LEADERBOARD: FASTEST LAP", "NO SCORES YET"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player + " on " + c.page.boardId);
    const LeaderboardRows rows = leaderboardRows(c.page, c.player);
    EXPECT_EQ(rows.lines, c.lines);
    EXPECT_EQ(rows.playerLine, c.playerLine);
  }
}

TEST_F(GatewayTest, ShowingABoardDrawsItUnderTheMainCameraAndReplacesTheLastOne) {
  startGateway();
  GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>();
  fake->setRule(RequestKind::LoadBoard, {Status::Ok, services::Payload{moonPage()}, services::AnswerDelay{}});
  gp->ShowLeaderBoardById("leaderboard_moon");
  frame();
  // The first board is still up when the same one is opened again. The two frames that follow give
  // the old overlay time to go before the overlays are counted.
  gp->ShowLeaderBoardById("leaderboard_moon");
  frame(2);
  const auto overlays = engine.findObjectsOfType<LeaderboardOverlay>();
  ASSERT_EQ(overlays.size(), 1u) << "a second board replaces the first";
  GameObject& root = overlays[0]->gameObject();
  EXPECT_EQ(root.transform().parent(), &cam->transform());
  std::vector<TextMesh*> lines = root.getComponentsInChildren<TextMesh>();
  // Heading and two entries. This must stop the test on a shorter list, because index 2 is read
  // next.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]->text, "#2  Player  01:01.00");
  EXPECT_EQ(lines[2]->color, LeaderboardOverlay::kPlayerColor);
  EXPECT_EQ(lines[1]->color, Color::white());
}

// The board data and its picture are separate: the answer is stored in shownBoard even when there
// is no camera to hang an overlay on.
TEST_F(GatewayTest, WithoutACameraTheBoardIsKeptButNotDrawn) {
  startGateway();
  fake->setRule(RequestKind::LoadBoard, {Status::Ok, services::Payload{moonPage()}, services::AnswerDelay{}});
  gp->ShowLeaderBoardById("leaderboard_moon");
  frame();
  EXPECT_TRUE(gp->shownBoard.has_value());
  EXPECT_EQ(engine.findObjectOfType<LeaderboardOverlay>(), nullptr);
}

}  // namespace
}  // namespace zuvo::test
