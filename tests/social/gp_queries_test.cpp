// The gateway's achievement list and its screen, own-score and board queries,
// events and the stage progress check, on the scriptable fake back end.
#include <gtest/gtest.h>

#include "common/service_ids.h"
#include "platform/render/camera_component.h"
#include "platform/render/text_mesh_component.h"
#include "social/achievement_overlay.h"
#include "social/cloud_test_support.h"
#include "social/gp_test_support.h"

namespace zuvo::test {
namespace {

using services::AchievementState;
using services::Payload;
using services::RequestKind;
using services::Status;
using List = std::vector<AchievementState>;

// An Ok rule that carries the list as its payload. The default-made AnswerDelay lets the fake
// answer by itself, whereas holdAnswers puts nullopt in that place to keep an answer back. The
// tests here step two frames before they look for the result.
services::FakeRule listRule(List list) { return {Status::Ok, Payload{std::move(list)}, services::AnswerDelay{}}; }

TEST(AchievementLinesTest, DoneFirstThenUnderWayThenTheRestAsManyAsFit) {
  std::string error;
  const auto ids = services::ServiceIdTable::parse(
      R"({"achievements": {"achievement_mall_noob": "a1", "achievement_moon": "a2", "achievement_rally": "a3"}})", error);
  ASSERT_TRUE(ids) << error;
  struct Case {
    List states;
    // Counts achievement rows only, not the heading or the closing "+n": with three achievements
    // and one row allowed, the heading, one row and "+2" come out.
    size_t maxRows;
    std::vector<std::string> lines;
    // Indexes into lines, where 0 is the heading, so {1} marks the first row. Only done rows that
    // are shown get marked, which is why two done with one row allowed still gives {1}.
    std::vector<int> highlighted;
  };
  // A share is cut, not rounded: 40.7 becomes 40%. An id from the table without a state is listed
  // at 0%, and a state outside the table raises the total, hence 0/4. A clamped 250 reads 100% but
  // not DONE, because the done flag decides that, not the share.
  const Case cases[] = {
      {{}, 5, {"ACHIEVEMENTS  0/3", "MALL NOOB  0%", "MOON  0%", "RALLY  0%"}, {}},
      {{{"a3", true, 100, 0}, {"a2", false, 40.7, 0}}, 5, {"ACHIEVEMENTS  1/3", "RALLY  DONE", "MOON  40%", "MALL NOOB  0%"}, {1}},
      {{{"a1", true, 100, 0}, {"a3", true, 100, 0}}, 1, {"ACHIEVEMENTS  2/3", "MALL NOOB  DONE", "+2"}, {1}},
      // One the table does not know comes after the known ones; a wild share is clamped.
      {{{"secret_one", false, 250, 0}}, 5, {"ACHIEVEMENTS  0/4", "SECRET ONE  100%", "MALL NOOB  0%", "MOON  0%", "RALLY  0%"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + " / " + std::to_string(c.maxRows));
    const OverlayLines out = achievementLines(*ids, c.states, c.maxRows);
    EXPECT_EQ(out.lines, c.lines);
    EXPECT_EQ(out.highlighted, c.highlighted);
  }
}

TEST_F(GatewayTest, TheAchievementScreenShowsTheListUnderTheMainCameraOnlySignedIn) {
  startGateway();
  GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>();
  fake->setRule(RequestKind::LoadAchievements, listRule({{"achievement_mall_noob", true, 100, 0}}));
  gp->ShowAchievementUI();
  frame(2);
  const auto shown = engine.findObjectsOfType<AchievementOverlay>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->gameObject().transform().parent(), &cam->transform());
  const std::vector<TextMesh*> lines = shown[0]->gameObject().getComponentsInChildren<TextMesh>();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1]->text, "MALL NOOB  DONE");
  EXPECT_EQ(lines[1]->color, overlay::kHighlight);

  gp->ShowAchievementUI();
  frame(2);
  EXPECT_EQ(engine.findObjectsOfType<AchievementOverlay>().size(), 1u) << "showing it again replaces it";
}

TEST_F(GatewayTest, SignedOutTheAchievementScreenAndTheQueriesSendNothing) {
  startGateway(false);
  // Keeps the sign-in unanswered, so the player stays signed out through all the calls that
  // follow.
  holdAnswers(RequestKind::SignIn);
  gp->ShowAchievementUI();
  gp->GetMyHighscore(std::string(ServiceIds::leaderboard_mall));
  gp->ReportEvent("event_jump", 2);
  // The text comes back from the call itself, without a frame in between, and its "auth fail" is
  // how a caller learns that nothing was asked.
  EXPECT_EQ(gp->LoadScores("leaderboard_mall"), "leaderboard_mall:\n\nauth fail\n");
  frame(2);
  // Looks at the kinds, not the number: any count of sign-in requests passes, but a single query,
  // event or list request fails.
  for (const auto& r : fake->requests()) EXPECT_EQ(r.request.kind, RequestKind::SignIn);
  EXPECT_EQ(engine.findObjectOfType<AchievementOverlay>(), nullptr);
}

TEST_F(GatewayTest, TheLoadedListKeepsItsLastNonEmptyAnswer) {
  startGateway();
  EXPECT_FALSE(gp->IsAchievementComplete("a1")) << "nothing loaded yet";
  fake->setRule(RequestKind::LoadAchievements, listRule({{"a1", true, 100, 0}, {"a2", false, 50, 0}}));
  gp->LoadAchievements();
  frame(2);
  EXPECT_TRUE(gp->IsAchievementComplete("a1"));
  EXPECT_FALSE(gp->IsAchievementComplete("a2"));
  // Two answers without achievements follow: an Ok one with an empty list, then a failed one with
  // no payload. Neither may wipe the two states already held, or a1 would look undone again.
  fake->setRule(RequestKind::LoadAchievements, listRule({}));
  gp->LoadAchievements();
  frame(2);
  EXPECT_TRUE(gp->IsAchievementComplete("a1")) << "an empty answer keeps the list";
  fake->setRule(RequestKind::LoadAchievements, {Status::Failed, std::nullopt, services::AnswerDelay{}});
  gp->LoadAchievements();
  frame(2);
  EXPECT_EQ(gp->loadedAchievements.size(), 2u) << "so does a failed one";
}

TEST_F(GatewayTest, CheckAchievementAnswersWhatIsKnownNowAndLearnsFromTheAnswer) {
  startGateway();
  fake->setRule(RequestKind::LoadAchievements, listRule({{"a1", true, 100, 0}}));
  // The check returns what the gateway holds at the moment of the call and writes it to
  // "TestiTeksti" as the id and True or False. The answer arrives frames later, so only the second
  // call can say true.
  EXPECT_FALSE(gp->CheckAchievement("a1")) << "the answer has not come yet";
  EXPECT_EQ(settings().getString("TestiTeksti"), "a1 False");
  frame(2);
  EXPECT_TRUE(gp->CheckAchievement("a1"));
  EXPECT_EQ(settings().getString("TestiTeksti"), "a1 True");

  // The caller gets a shared table that is filled when the answer comes, so the pointer has to be
  // kept and read again later. It starts empty even though a1 is already known by now.
  const auto table = gp->getAchievementTable();
  EXPECT_TRUE(table->empty()) << "a new table at once";
  frame(2);
  EXPECT_EQ(*table, (std::map<std::string, bool>{{"a1", true}}));
}

TEST_F(GatewayTest, OwnScoreBoardQueryAndEventGoOutSignedIn) {
  startGateway();
  // 61250 is in thousandths of a second: 61.25 s, or 01:01.25. "DebugLB" must receive this raw
  // score, not the rank 4 or the formatted time.
  fake->setRule(RequestKind::LoadPlayerScore,
                {Status::Ok, Payload{services::PlayerScore{true, 61250, 4, "01:01.25"}}, services::AnswerDelay{}});
  gp->GetMyHighscore(std::string(ServiceIds::leaderboard_moon));
  frame(2);
  EXPECT_EQ(settings().getInt("DebugLB"), 61250);
  EXPECT_EQ(requestsOf(RequestKind::LoadPlayerScore).at(0).request.id, "leaderboard_moon");

  EXPECT_EQ(gp->LoadScores("leaderboard_mall"), "leaderboard_mall:\nauth ok\n");
  // No frame has passed since LoadScores, so the request must go out within the call.
  EXPECT_EQ(requestsOf(RequestKind::LoadBoard).size(), 1u);

  gp->ReportEvent("event_jump", 3);
  const auto events = requestsOf(RequestKind::IncrementEvent);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].request.id, "event_jump");
  EXPECT_EQ(events[0].request.value, 3);
}

TEST_F(GatewayTest, TheProgressCheckAsksTwiceAndWaitsForARankQueryUpToFourSeconds) {
  startGateway();
  // Has to exist before the check starts, or its opening log line would be missed.
  LogRecorder logs;
  gp->RestoreMyProgress();
  EXPECT_TRUE(gp->stageProgressQueueBusy);
  EXPECT_TRUE(logs.has("Starting stage progress validation procedure"));
  EXPECT_EQ(requestsOf(RequestKind::LoadBoard).size(), 1u);
  // At 60 frames a second, 40 frames are about 0.67 s, enough for the poll at half a second but
  // far from the four-second limit.
  frame(40);  // past the first half second
  EXPECT_FALSE(gp->stageProgressQueueBusy);
  EXPECT_EQ(requestsOf(RequestKind::LoadBoard).size(), 2u) << "asked again once nothing was loading";
  EXPECT_TRUE(logs.has("data ok"));

  // A rank query that never answers keeps the check polling, then it gives up.
  holdAnswers(RequestKind::LoadPlayerScore);
  // Its held score request counts as loading and blocks the second board request of the check
  // started next.
  gp->LoadRank();
  gp->RestoreMyProgress();
  frame();  // the start waits one frame while the rank query loads
  EXPECT_TRUE(gp->stageProgressQueueBusy);
  // After the one frame of waiting, 240 frames make 4 s, and the check must still be busy. The 60
  // frames after that carry it past its limit.
  frame(4 * 60);
  EXPECT_TRUE(gp->stageProgressQueueBusy) << "still polling at 4 s";
  frame(60);
  EXPECT_FALSE(gp->stageProgressQueueBusy);
  // Two board requests came from the first check and one from the start of this one. A fourth
  // would mean it asked again in spite of the pending rank query.
  EXPECT_EQ(requestsOf(RequestKind::LoadBoard).size(), 3u) << "it gave up without asking again";
}

}  // namespace
}  // namespace zuvo::test
