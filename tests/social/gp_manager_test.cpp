// The game-services gateway on the fake back end: sign-in state, achievement
// names, score submission and the rank queries with late, reordered and
// failed answers.
#include <gtest/gtest.h>

#include "common/service_ids.h"
#include "common/service_slot.h"
#include "social/cloud_test_support.h"
#include "social/gp_rank_rules.h"
#include "social/gp_test_support.h"

namespace zuvo::test {
namespace {

using services::RequestKind;
using services::Status;

// "Registered" is written twice: Start() sets it to 0 before the answer is known, then the answer
// sets it to 1 on success or leaves it at 0 on failure.
TEST_F(GatewayTest, StartStoresTheStateBeforeAndThenFromTheSignInAnswer) {
  struct Case {
    Status answer;
    int afterAnswer;
  };
  for (const Case c : {Case{Status::Ok, 1}, Case{Status::Failed, 0}}) {
    SCOPED_TRACE(services::statusName(c.answer));
    auto backend = std::make_unique<services::FakeServices>();
    backend->setRule(RequestKind::SignIn, {c.answer, std::nullopt, services::AnswerDelay{}});
    engine.addModule(std::make_unique<ServicesModule>(engine, std::move(backend)));
    // 7 is neither of the two states, so reading 0 after Start() proves that a value left from an
    // earlier run was overwritten.
    settings().setInt("Registered", 7);
    GameObject* o = engine.createObject("GPManager");
    GPManager* m = o->addComponent<GPManager>();
    // Called directly so that the stored state can be read before a frame has delivered the
    // sign-in answer.
    m->Start();
    EXPECT_EQ(settings().getInt("Registered"), 0) << "not signed in before the answer";
    frame(2);
    EXPECT_EQ(settings().getInt("Registered"), c.afterAnswer);
    EXPECT_EQ(m->IsUserAuthenticated(), c.afterAnswer == 1);
    engine.destroy(o);
    // This frame lets the destroyed manager go before the next round adds another one; a manager
    // that finds an earlier one still in place removes itself.
    frame();
  }
}

// The second manager takes its whole object with it, not just the component, and neither Instance
// nor gameServices() moves away from the first.
TEST_F(GatewayTest, ADuplicateRemovesItselfAndTheFirstStaysTheGameServices) {
  startGateway();
  GameObject* second = keep("GPManager 2");
  second->addComponent<GPManager>();
  frame();
  EXPECT_EQ(GPManager::Instance.get(), gp);
  EXPECT_EQ(&gameServices(), static_cast<GameServices*>(gp));
  EXPECT_EQ(engine.find("GPManager 2"), nullptr);
}

TEST_F(GatewayTest, AchievementNamesMapThroughTheIdTableAndUnknownNamesSendNothing) {
  startGateway();
  // The expected id is taken from the gateway's own table, so the test does not depend on what the
  // table holds for this name.
  const std::string iceCleaner = gp->GetAchievementID("achievement_ice_cleaner");
  ASSERT_FALSE(iceCleaner.empty());
  struct Case {
    const char* name;
    std::string expectedId;  // empty: no request
  };
  const Case cases[] = {
      {"achievement_ice cleaner", iceCleaner},  // the vehicle key with its blank
      {"achievement_car", ""},                  // the free car has no achievement
      {"", ""},
      {"not an achievement", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = requestsOf(RequestKind::UnlockAchievement).size();
    gameServices().UnlockAchievementByName(c.name);
    const auto sent = requestsOf(RequestKind::UnlockAchievement);
    // A name without an id must leave the number of requests as it was; a known one adds exactly
    // one. The ASSERT also guards the back() below against an empty list.
    ASSERT_EQ(sent.size(), before + (c.expectedId.empty() ? 0 : 1));
    if (!c.expectedId.empty()) {
      EXPECT_EQ(sent.back().request.id, c.expectedId);
    }
  }
  frame(2);
  EXPECT_EQ(gp->IsUserAuthenticated(), true) << "a failed unlock changes no state";
}

TEST_F(GatewayTest, ConstantNamesGoOutAsConsoleIdsAndOtherTextsAsGiven) {
  startGateway();
  std::string error;
  // This table gives ids that differ from their names, so a name sent without translation would
  // show up in the list of sent ids.
  auto table = services::ServiceIdTable::parse(
      R"({ "leaderboards": { "leaderboard_mall": "CgkBoard1" }, "achievements": { "achievement_6__1": "CgkAch6" } })", error);
  ASSERT_TRUE(table) << error;
  gp->setIdTable(std::move(*table));
  gameServices().UnlockAchievement("achievement_6__1");
  // An id is not a name in the table, so it goes out as it is. Callers may therefore pass either
  // form.
  gameServices().UnlockAchievement("CgkAch6");
  // Each blank becomes one underscore, so the two blanks here give "achievement_6__1", which the
  // table knows.
  gameServices().UnlockAchievementByName("achievement_6  1");  // blanks become "_"
  gameServices().IncrementAchievement("achievement_6__1", 2);
  gameServices().SubmitScoreById("leaderboard_mall", 1000);
  gameServices().SubmitScoreById("CgkBoard1", 1000);
  // The ids are gathered over all kinds of request in the order sent, leaving out the sign-in made
  // by the gateway's start.
  std::vector<std::string> sent;
  for (const auto& r : fake->requests())
    if (r.request.kind != RequestKind::SignIn) sent.push_back(r.request.id);
  const std::vector<std::string> expected = {"CgkAch6", "CgkAch6", "CgkAch6", "CgkAch6", "CgkBoard1", "CgkBoard1"};
  EXPECT_EQ(sent, expected);
}

TEST_F(GatewayTest, SignedOutTheGatewaySendsNothingAndSubmitOnlyWarns) {
  startGateway(false);
  holdAnswers(RequestKind::SignIn);  // keep the player signed out
  // The recorder sees only lines written while it is alive, so it has to exist before the calls
  // that warn.
  LogRecorder logs;
  // Set above the score submitted below, so that the warning shows both numbers and an unwanted
  // update to 1234 would be noticed.
  gp->mHighestPostedScore = 5000;
  gameServices().SubmitScoreById(std::string(ServiceIds::leaderboard_mall), 1234);
  gameServices().UnlockAchievement("achievement_never_forget");
  gameServices().IncrementAchievement("achievement_zombie_splasher_10_000", 3);
  gp->LoadRank(0);
  gp->ShowLeaderBoardById(std::string(ServiceIds::leaderboard_global));
  for (const auto& r : fake->requests()) EXPECT_EQ(r.request.kind, RequestKind::SignIn);
  EXPECT_EQ(gp->mHighestPostedScore, 5000);
  // The text prints a comparison, but the score is held back by the sign-in state: signed in, a
  // lower score is still sent, as the next test shows.
  EXPECT_TRUE(logs.has("Not reporting score, auth = False 1234 <= 5000"));
}

TEST_F(GatewayTest, SignedInEveryScoreIsSubmittedLowerOnesToo) {
  startGateway();
  gameServices().SubmitScoreById(std::string(ServiceIds::leaderboard_desert), 90000);
  gameServices().SubmitScoreById(std::string(ServiceIds::leaderboard_desert), 45000);
  const auto sent = requestsOf(RequestKind::ReportScore);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].request.id, "leaderboard_desert");
  EXPECT_EQ(sent[1].request.value, 45000);
  // Despite its name the field holds the score submitted last: 45000 replaces the higher 90000.
  EXPECT_EQ(gp->mHighestPostedScore, 45000);
}

// Each answer must be matched to the stage it was asked for. If the latest stage were used
// instead, the rank 3 meant for stage 0 would land on another one.
TEST_F(GatewayTest, AStageRankAnswerLandsOnItsOwnStageWhateverTheOrder) {
  startGateway();
  holdAnswers(RequestKind::LoadPlayerScore);
  gp->LoadRank(0);   // mall
  gp->LoadRank(11);  // finland
  gp->LoadRank(5);   // oldtown, will fail
  gp->LoadRank(19);  // outside the list: ignored
  const auto asked = requestsOf(RequestKind::LoadPlayerScore);
  // Stages run from 0 to 18, so the call with 19 sends nothing and three requests remain.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[1].request.id, "leaderboard_finland");
  // Newest first, the oldest two frames late.
  answerRank(asked[1].handle, 40);
  fake->answer(asked[2].handle, Status::Failed);
  frame();
  // The third value is the rank. This answer comes two frames later than the others although its
  // request was the first.
  fake->answer(asked[0].handle, Status::Ok, services::PlayerScore{true, 1, 3, "x"}, {2, 0});
  frame(3);
  EXPECT_EQ(stats->getLastRank(0), 3);
  EXPECT_EQ(stats->getLastRank(11), 40);
  EXPECT_EQ(stats->getLastRank(5), 999999) << "a failed query leaves the stage unranked";
}

// Movement is previous minus rank, so a climb is positive: 12 to 9 gives 3. It counts only when
// both places lie within 1 to 999998; otherwise it is 0. A rank outside that range shows as "-".
TEST(GatewayRankRules, MovementTextAndStoredPrevious) {
  struct Case {
    int previous, rank;
    int movement;
    const char* text;
    std::optional<int> stored;
  };
  const Case cases[] = {
      {0, 12, 0, "#12", 12},              // first query of an installation
      {12, 9, 3, "#9", 9},                // three places better
      {9, 12, -3, "#12", 12},             // three places worse
      {9, 1000000, 0, "-", std::nullopt},  // off the board: no move, last place kept
      {9, 0, 0, "-", std::nullopt},
      {9, 999999, 0, "-", std::nullopt},
      {9, 999998, 9 - 999998, "#999998", 999998},
      {1000000, 4, 0, "#4", 4},  // a stored place that was never valid
      {-3, 4, 0, "#4", 4},
      {1, 1, 0, "#1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.rank);
    const RankUpdate u = rankUpdate(c.previous, c.rank);
    EXPECT_EQ(u.movement, c.movement);
    EXPECT_EQ(u.text, c.text);
    // nullopt means that nothing is to be stored, so a spell off the board does not erase the last
    // real place.
    EXPECT_EQ(u.storePrevious, c.stored);
  }
}

TEST_F(GatewayTest, PlayerRankStoresTextMovementAndPreviousFromItsAnswer) {
  startGateway();
  holdAnswers(RequestKind::LoadPlayerScore);
  // The place to compare with comes from the settings: 12 stored and 9 answered give a movement of
  // 3, and 9 then becomes the stored place.
  settings().setInt("zuvoandroid_previousRank", 12);
  gp->LoadRank();
  // The query resets text and movement at once, so an old rank is not shown while the answer is
  // pending.
  EXPECT_EQ(settings().getString("zuvoandroid_rank"), "..");
  // The default of -1 tells a stored 0 from a key that was not written at all.
  EXPECT_EQ(settings().getInt("RankMovement", -1), 0);
  const auto asked = requestsOf(RequestKind::LoadPlayerScore);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].request.id, "leaderboard_mall");
  answerRank(asked[0].handle, 9);
  frame();
  EXPECT_EQ(settings().getString("zuvoandroid_rank"), "#9");
  EXPECT_EQ(gp->getRankString(), "#9");
  EXPECT_EQ(settings().getInt("RankMovement"), 3);
  EXPECT_EQ(settings().getInt("zuvoandroid_previousRank"), 9);
  EXPECT_EQ(settings().getString("strBestTime"), "01:00.00");

  // Off the board: "-", no move, the last real place kept for next time.
  gp->LoadRank();
  answerRank(requestsOf(RequestKind::LoadPlayerScore).back().handle, 1000000);
  frame();
  EXPECT_EQ(settings().getString("zuvoandroid_rank"), "-");
  EXPECT_EQ(settings().getInt("RankMovement"), 0);
  EXPECT_EQ(settings().getInt("zuvoandroid_previousRank"), 9);
}

// Only the newest query may write the rank settings. The movement depends on the stored previous
// place, so an answer taken out of turn would spoil the next comparison too.
TEST_F(GatewayTest, AnOlderPlayerRankAnswerAfterANewerQueryIsDropped) {
  startGateway();
  holdAnswers(RequestKind::LoadPlayerScore);
  settings().setInt("zuvoandroid_previousRank", 20);
  gp->LoadRank();
  gp->LoadRank();
  const auto asked = requestsOf(RequestKind::LoadPlayerScore);
  ASSERT_EQ(asked.size(), 2u);
  // With 20 stored, rank 15 gives a movement of 5 and 15 becomes the stored place.
  answerRank(asked[1].handle, 15);
  frame();
  // If this answer were accepted, the text would turn to "#2", the movement to 15 - 2 = 13 and the
  // stored place to 2.
  answerRank(asked[0].handle, 2);  // late answer of the first query
  frame();
  EXPECT_EQ(settings().getString("zuvoandroid_rank"), "#15");
  EXPECT_EQ(settings().getInt("RankMovement"), 5);
  EXPECT_EQ(settings().getInt("zuvoandroid_previousRank"), 15);

  // A failed answer shows no rank and forgets nothing.
  gp->LoadRank();
  fake->answer(requestsOf(RequestKind::LoadPlayerScore).back().handle, Status::Failed);
  frame();
  EXPECT_EQ(settings().getString("zuvoandroid_rank"), "-");
  EXPECT_EQ(settings().getInt("RankMovement"), 0);
  EXPECT_EQ(settings().getInt("zuvoandroid_previousRank"), 15);
}

// No answer is given during the whole test, so the pace comes from the clock alone and a silent
// client cannot stall the round.
TEST_F(GatewayTest, AllRanksAsksEveryStageOncePerSecondAndIgnoresASecondStart) {
  startGateway();
  holdAnswers(RequestKind::LoadPlayerScore);
  gp->LoadAllRanks();
  frame();
  // A second run started here would send a request of its own, so the count of 1 shows that the
  // call was ignored while loading is busy.
  gp->LoadAllRanks();
  EXPECT_EQ(requestsOf(RequestKind::LoadPlayerScore).size(), 1u);
  seconds(5.0f);
  // The first request went out at once and five more follow in five seconds, one for each.
  EXPECT_EQ(requestsOf(RequestKind::LoadPlayerScore).size(), 6u);
  seconds(20.0f);
  const auto asked = requestsOf(RequestKind::LoadPlayerScore);
  // 25 seconds are more than the 19 stages need, so this also shows that the round stops after the
  // last one and clears loadingBusy.
  ASSERT_EQ(asked.size(), 19u);
  EXPECT_EQ(asked.back().request.id, "leaderboard_aftermath");
  EXPECT_FALSE(gp->loadingBusy);
}

// The rank is asked for only when the report was accepted, since before that the board could not
// yet reflect the new score.
TEST_F(GatewayTest, ReportScoreLoadsTheStageRankOnlyAfterASuccessfulReport) {
  startGateway();
  LogRecorder logs;
  holdAnswers(RequestKind::ReportScore);
  gp->ReportScore(7, 30000);
  gp->ReportScore(2, 30000);
  // A stage below the range is logged as an error and sends no report, which leaves two reports
  // from three calls.
  gp->ReportScore(-1, 30000);
  EXPECT_TRUE(logs.has("ReportScore error"));
  const auto reports = requestsOf(RequestKind::ReportScore);
  ASSERT_EQ(reports.size(), 2u);
  fake->answer(reports[0].handle, Status::Ok);
  fake->answer(reports[1].handle, Status::Failed);
  frame();
  const auto ranks = requestsOf(RequestKind::LoadPlayerScore);
  // Stage 7 was accepted and gets its rank query; the failed report of stage 2 causes none, only
  // the log line.
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0].request.id, "leaderboard_arena");
  EXPECT_TRUE(logs.has("Failed to report score"));
}

// The menus call these methods by name through sendMessage(), so renaming one would break them
// without a compile error.
TEST_F(GatewayTest, TheMenusByNameMessagesReachTheGateway) {
  startGateway(false);
  holdAnswers(RequestKind::SignIn);
  GameObject& o = gp->gameObject();
  o.sendMessage("SigningOut");
  EXPECT_TRUE(requestsOf(RequestKind::SignIn).size() == 1u) << "only the start asked to sign in";
  o.sendMessage("SigningIn");
  // The request made at start is still unanswered, yet signing in by hand sends another instead of
  // waiting for it.
  EXPECT_EQ(requestsOf(RequestKind::SignIn).size(), 2u);
  EXPECT_EQ(settings().getString("Regged"), "NotAuthenticated");
  fake->answer(requestsOf(RequestKind::SignIn).back().handle, Status::Ok, services::FakeServices::defaultPlayer());
  frame();
  EXPECT_EQ(settings().getInt("Registered"), 1);
  EXPECT_EQ(settings().getString("Regged"), "Authenticated");
  // The board id travels as the message's argument and has to be a std::string, not a character
  // literal.
  o.sendMessage("ShowLeaderBoardById", std::string("leaderboard_moon"));
  const auto boards = requestsOf(RequestKind::LoadBoard);
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(boards[0].request.id, "leaderboard_moon");
  // shownBoard is filled by the board's answer, not by the call, so a frame must pass first.
  frame();
  ASSERT_TRUE(gp->shownBoard.has_value());
  EXPECT_EQ(gp->shownBoard->boardId, "leaderboard_moon");
}

TEST_F(GatewayTest, AProfileThatEndedSignedOutIsNotSignedInAtStartButTheButtonStillSignsIn) {
  // The mark has to be stored before the gateway starts, because it is the start that decides
  // whether to sign in on its own.
  settings().setInt("CancelAutomaticLogin", 1);
  startGateway(false);
  frame(2);
  EXPECT_TRUE(requestsOf(RequestKind::SignIn).empty());
  // The state is stored as 0 even though no sign-in was tried; the default of -1 would show up if
  // it had not been written.
  EXPECT_EQ(settings().getInt("Registered", -1), 0);
  gp->SignIn();
  frame(2);
  EXPECT_TRUE(gp->IsUserAuthenticated());
  // Signing in by hand removes the mark, so a later start may sign in automatically again.
  EXPECT_FALSE(settings().hasKey("CancelAutomaticLogin"));
  EXPECT_EQ(settings().getInt("Registered"), 1);
}

TEST_F(GatewayTest, QuittingSignedOutMarksTheProfileAndSignedInDoesNot) {
  for (const bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn);
    settings().deleteKey("CancelAutomaticLogin");
    auto backend = std::make_unique<services::FakeServices>();
    if (signedIn) backend->setInitialPlayer(services::FakeServices::defaultPlayer());
    // A failing sign-in keeps the round without an initial player signed out; with the default
    // success both rounds would end signed in.
    backend->setRule(RequestKind::SignIn, {Status::Failed, std::nullopt, services::AnswerDelay{}});
    engine.addModule(std::make_unique<ServicesModule>(engine, std::move(backend)));
    GameObject* o = engine.createObject("GPManager");
    GPManager* m = o->addComponent<GPManager>();
    frame(2);
    m->OnApplicationQuit();
    // The mark is expected exactly when the player is signed out. It was deleted at the top of the
    // round, so its presence comes from this quit.
    EXPECT_EQ(settings().hasKey("CancelAutomaticLogin"), !signedIn);
    engine.destroy(o);
    frame();
  }
}

TEST_F(GatewayTest, TheBoardRankAfterASubmissionComesFromItsOwnAnswer) {
  startGateway();
  std::vector<std::optional<int>> ranks;
  const auto note = [&](std::optional<int> r) { ranks.push_back(r); };
  // Asked before the score is submitted, so its answer must stay nullopt even though a score is
  // posted before the frame that follows.
  gp->requestBoardRank("leaderboard_beach", note);  // nothing posted yet: unranked
  gameServices().SubmitScoreById("leaderboard_beach", 42000);
  gp->requestBoardRank("leaderboard_beach", note);
  frame();
  holdAnswers(RequestKind::LoadPlayerScore);
  gp->requestBoardRank("leaderboard_beach", note);
  fake->answer(requestsOf(RequestKind::LoadPlayerScore).back().handle, Status::Failed);
  frame();
  // In order: no score yet, first place with the only score posted, and nullopt for the failed
  // query. A failure and an unranked player look the same to the caller.
  const std::vector<std::optional<int>> expected = {std::nullopt, 1, std::nullopt};
  EXPECT_EQ(ranks, expected);
  EXPECT_EQ(fake->bestScore("leaderboard_beach"), 42000);

  // Signed out: no request, the answer at once.
  auto backend = std::make_unique<services::FakeServices>();
  // The new services module starts with no player, so the same gateway now counts as signed out.
  engine.addModule(std::make_unique<ServicesModule>(engine, std::move(backend)));
  ranks.clear();
  gp->requestBoardRank("leaderboard_beach", note);
  // No frame runs in between, so the answer must come within the call itself.
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0], std::nullopt);
}

}  // namespace
}  // namespace zuvo::test
