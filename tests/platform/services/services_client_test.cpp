// The request queue with the scriptable fake: answers arrive only from the
// frame's services pump, bound to their own request and owner.
#include "platform/services/services_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/fake_services.h"
#include "platform/services/services_module.h"

namespace zuvo::services {
namespace {

// Notes every frame's Update, so tests can tell when an answer ran.
class FrameNoter : public Component {
 public:
  void Update() override { log.push_back("update " + std::to_string(Time::frameCount())); }
  std::vector<std::string> log;
};

// Runs a real engine and services module over the fake back end. The module owns the fake and the
// engine owns the module and the owner component, so the pointers kept here are borrowed and stay
// valid only as long as those owners keep the objects.
class ServicesClientTest : public testing::Test {
 protected:
  ServicesClientTest() {
    log::setStderr(false);
    // The sink captures this fixture and keeps warnings and errors only, so tests can count
    // dropped answers without counting lower-level messages.
    log::setCaptureSink([this](log::Level level, std::string_view, std::string_view text) {
      if (level >= log::Level::Warning) warnings.emplace_back(text);
    });
    auto fakeBackend = std::make_unique<FakeServices>();
    // Taken before the unique_ptr is moved into the module, because afterwards fakeBackend is
    // null.
    fake = fakeBackend.get();
    module = &engine.addModule(std::make_unique<ServicesModule>(engine, std::move(fakeBackend)));
    owner = engine.createObject("Owner")->addComponent<FrameNoter>();
  }
  ~ServicesClientTest() override {
    // The sink must go before the members are destroyed: shutting down the engine could otherwise
    // log into a vector that no longer exists.
    log::setCaptureSink({});
    log::setStderr(true);
  }
  // Frames of exactly 1/60 s over every three.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++frames_;
      // Each step is the difference of two rounded-down running totals, so rounding errors don't
      // pile up. With a million micros to the second the steps are 16666, 16667 and 16667, which
      // add up to exactly 50000.
      engine.runFrame(static_cast<int64_t>(frames_ * Clock::kMicros / 60 - (frames_ - 1) * Clock::kMicros / 60));
    }
  }
  // Counts frames over the whole test and not per call, so the rounding pattern carries on from
  // one frame() call to the next.
  int64_t frames_ = 0;
  Client& client() { return module->client(); }
  // A callback that notes the answer (with the frame it ran in) into `seen`.
  Callback note(const std::string& label) {
    // The label is captured by value because the callback runs in a later pump, long after note()
    // has returned.
    return [this, label](const Answer& a) {
      seen.push_back(label + " " + std::string(statusName(a.status)) + " @" + std::to_string(Time::frameCount()));
    };
  }

  Engine engine;
  FakeServices* fake = nullptr;
  ServicesModule* module = nullptr;
  FrameNoter* owner = nullptr;
  std::vector<std::string> seen;
  std::vector<std::string> warnings;
};

// The callback records the newest line of the owner's own log, which shows its place in the frame:
// in frame 2 that line is still "update 1", so the pump ran before the second Update.
TEST_F(ServicesClientTest, AnswersRunInTheNextPumpBeforeUpdateNeverInsideTheRequest) {
  frame();  // frame 1
  client().reportScore("leaderboard_mall", 61'000, owner, [this](const Answer& a) {
    seen.push_back("answer @" + std::to_string(Time::frameCount()) + " after " +
                   (owner->log.empty() ? std::string("nothing") : owner->log.back()));
    EXPECT_EQ(a.kind, RequestKind::ReportScore);
  });
  EXPECT_TRUE(seen.empty()) << "an answer ran inside the request call";
  // The request itself reaches the back end during the call; only its answer is held for the pump.
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].request.value, 61'000);
  frame();
  // Answered in frame 2, after frame 1's update and before frame 2's.
  EXPECT_EQ(seen, std::vector<std::string>{"answer @2 after update 1"});
  EXPECT_EQ(client().pendingCount(), 0u);
}

TEST_F(ServicesClientTest, DelaysInFramesAndRealSecondsAndNever) {
  // A delay is a number of frames and a span of real time, and both must have passed. The board
  // waits for five frames and no time, the score for one frame and half a second, so time decides
  // the second one.
  fake->setRule(RequestKind::LoadBoard, {Status::Ok, std::nullopt, AnswerDelay{5, 0}});
  fake->setRule(RequestKind::LoadPlayerScore, {Status::Ok, std::nullopt, AnswerDelay{1, Clock::kMicros / 2}});
  // A rule without a delay leaves the request open until the test answers it by hand.
  fake->setRule(RequestKind::OpenSlot, {Status::Ok, std::nullopt, std::nullopt});
  client().loadBoard("b", {}, owner, note("board"));
  client().loadPlayerScore("b", owner, note("score"));
  client().openSlot("zuvo", owner, note("slot"));
  frame(60);
  // Five frames; half a second of real time is 30 frames of 1/60 s.
  EXPECT_EQ(seen, (std::vector<std::string>{"board ok @5", "score ok @30"}));
  EXPECT_EQ(client().pendingCount(), 1u) << "the slot request is never answered and stays pending";
}

TEST_F(ServicesClientTest, OutOfOrderAnswersReachTheirOwnRequests) {
  // With no automatic answers, the test alone decides the order in which the four requests are
  // answered.
  fake->setDefaultRule({Status::Ok, std::nullopt, std::nullopt});
  // Two rank queries in flight at once: each answer must reach the query for its own board.
  std::vector<std::string> boards;
  // Both board requests share this callback, so only the board id inside the payload tells which
  // answer arrived.
  auto rank = [&](const Answer& a) {
    const auto* page = a.get<BoardPage>();
    ASSERT_NE(page, nullptr);
    boards.push_back(page->boardId + " #" + std::to_string(page->localRank));
  };
  const RequestHandle mall = client().loadBoard("leaderboard_mall", {}, owner, rank);
  const RequestHandle moon = client().loadBoard("leaderboard_moon", {}, owner, rank);
  const RequestHandle read = client().readSlot("zuvo", owner, [&](const Answer& a) {
    ASSERT_NE(a.get<Bytes>(), nullptr);
    boards.push_back("read " + *a.get<Bytes>());
  });
  // Uses the same slot name as the read that is still open, so answers must be paired by handle
  // and not by slot name.
  const RequestHandle commit = client().commitSlot("zuvo", "new", owner, note("commit"));
  EXPECT_NE(mall, moon);
  // Queues the answer without running the callback; the pump in the next frame() runs the queued
  // answers in the order they were given.
  fake->answer(commit, Status::Ok);
  fake->answer(moon, Status::Ok, BoardPage{"leaderboard_moon", {}, 7});
  frame();
  fake->answer(read, Status::Ok, Bytes("old"));
  fake->answer(mall, Status::Ok, BoardPage{"leaderboard_mall", {}, 3});
  frame();
  EXPECT_EQ(boards, (std::vector<std::string>{"leaderboard_moon #7", "read old", "leaderboard_mall #3"}));
  EXPECT_EQ(seen, std::vector<std::string>{"commit ok @1"}) << "the commit's answer is not the read's";
}

TEST_F(ServicesClientTest, AnswersForAnOwnerThatIsGoneAreDropped) {
  struct Case {
    const char* what;
    void (*lose)(Engine&, FrameNoter&);
  };
  // Each entry makes the component owner unable to receive its answer in a different way: its
  // memory is gone, it is marked for destruction, it has left its object, or its object is
  // switched off.
  const Case cases[] = {
      {"destroyed and freed", [](Engine& e, FrameNoter& c) { e.destroy(&c.gameObject()); e.flush(); }},
      {"doomed, not yet freed", [](Engine& e, FrameNoter& c) { e.destroy(&c.gameObject()); }},
      {"component removed", [](Engine& e, FrameNoter& c) { e.destroy(&c); }},
      {"object inactive", [](Engine&, FrameNoter& c) { c.gameObject().setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    auto* target = engine.createObject("Target")->addComponent<FrameNoter>();
    GameObject* byObject = engine.createObject("ByObject");
    client().loadAchievements(target, note("component owner"));
    client().loadAchievements(byObject, note("object owner"));
    client().loadAchievements(owner, note("kept owner"));
    c.lose(engine, *target);
    // The owner given as a GameObject is lost in each case too, so of the three requests only the
    // one with the fixture's owner may be answered.
    engine.destroy(byObject);
    frame();
    EXPECT_EQ(seen.size(), 1u);
    if (!seen.empty()) {
      // Only the first 13 characters are compared, because the frame number behind them grows with
      // each case on the shared engine.
      EXPECT_EQ(seen[0].substr(0, 13), "kept owner ok");
    }
  }
}

TEST_F(ServicesClientTest, FailuresReachTheCallerWithTheirStatusAndNoPayload) {
  for (Status status : {Status::Failed, Status::NotSignedIn, Status::InvalidId}) {
    SCOPED_TRACE(statusName(status));
    // The rule supplies a payload on purpose: the null result below shows that a failed answer
    // reaches the caller without it.
    fake->setRule(RequestKind::LoadPlayerScore, {status, PlayerScore{true, 5, 1, "x"}, AnswerDelay{}});
    bool ran = false;
    client().loadPlayerScore("leaderboard_mall", owner, [&](const Answer& a) {
      ran = true;
      EXPECT_EQ(a.status, status);
      EXPECT_EQ(a.get<PlayerScore>(), nullptr);
    });
    frame();
    EXPECT_TRUE(ran);
  }
  EXPECT_EQ(fake->requests().size(), 3u) << "nothing is retried";
}

TEST_F(ServicesClientTest, AnEmptyIdFailsAtTheNextPumpWithoutReachingTheBackEnd) {
  // These three fail inside the client, yet their answers still wait for the pump and keep their
  // place in request order ahead of the normal load.
  client().unlockAchievement("", owner, note("unlock"));
  client().reportScore("", 10, owner, note("score"));
  client().commitSlot("", "data", owner, note("commit"));
  client().loadAchievements(owner, note("load"));  // needs no id
  EXPECT_TRUE(seen.empty());
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"unlock invalid id @1", "score invalid id @1", "commit invalid id @1",
                                            "load ok @1"}));
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].request.kind, RequestKind::LoadAchievements);
}

TEST_F(ServicesClientTest, ASecondAnswerAndAnAnswerToNoRequestAreDropped) {
  fake->setDefaultRule({Status::Ok, std::nullopt, std::nullopt});
  int runs = 0;
  const RequestHandle h = client().incrementEvent("rounds", 1, owner, [&](const Answer&) { ++runs; });
  // The first answer wins even though the second is given before the pump has run the callback.
  fake->answer(h, Status::Ok);
  fake->answer(h, Status::Failed);
  fake->answer(RequestHandle{999}, Status::Ok);
  frame();
  fake->answer(h, Status::Ok);
  frame();
  EXPECT_EQ(runs, 1);
  // One warning for each dropped answer: the repeat within the frame, the unknown handle 999, and
  // the answer that came after the request was finished.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(ServicesClientTest, APayloadOfTheWrongKindArrivesAsABadAnswer) {
  fake->setDefaultRule({Status::Ok, std::nullopt, std::nullopt});
  std::vector<Status> statuses;
  auto keep = [&](const Answer& a) {
    statuses.push_back(a.status);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(a.payload));
  };
  // The braced list makes the four requests from left to right and collects their handles before
  // any is answered. The commit is included, so a payload of the wrong kind is refused there as
  // well.
  for (RequestHandle h : {client().signIn(owner, keep), client().readSlot("zuvo", owner, keep),
                          client().loadBoard("b", {}, owner, keep), client().commitSlot("zuvo", "x", owner, keep)}) {
    fake->answerWithWrongPayload(h);
  }
  frame();
  EXPECT_EQ(statuses, std::vector<Status>(4, Status::BadAnswer));
  EXPECT_FALSE(client().signedIn()) << "a bad sign-in answer must not sign the player in";
}

// The client updates the signed-in player itself from the answer, before or apart from the owner
// check, so destroying the button drops its callback but not the sign-in.
TEST_F(ServicesClientTest, SignInStateFollowsTheAnswersEvenWhenTheirOwnerIsGone) {
  EXPECT_FALSE(client().signedIn());
  GameObject* button = engine.createObject("Button");
  client().signIn(button, note("sign-in"));
  EXPECT_FALSE(client().signedIn()) << "signed in before the answer";
  engine.destroy(button);
  frame();
  EXPECT_TRUE(seen.empty());
  ASSERT_TRUE(client().signedIn());
  EXPECT_EQ(*client().player(), FakeServices::defaultPlayer());
  fake->setRule(RequestKind::SignOut, {Status::Failed, std::nullopt, AnswerDelay{}});
  client().signOut(owner);
  frame();
  EXPECT_TRUE(client().signedIn()) << "a failed sign-out keeps the player";
}

TEST_F(ServicesClientTest, AThrowingHandlerIsLoggedAndTheOtherAnswersStillRun) {
  // The pump has to catch the exception and go on, or the second request's answer would be lost;
  // the text of the exception ends up in the log.
  client().loadAchievements(owner, [](const Answer&) { throw std::runtime_error("boom"); });
  client().loadAchievements(owner, note("second"));
  frame();
  EXPECT_EQ(seen, std::vector<std::string>{"second ok @1"});
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings[0].find("boom"), std::string::npos);
}

TEST_F(ServicesClientTest, AnswersRequestedInsideAnAnswerWaitForTheNextPump) {
  // Both the request that fails locally and the one that reaches the back end are made while the
  // pump of frame 1 is running, and both must wait for frame 2. Otherwise a handler that keeps
  // asking could hold the pump in a loop.
  client().loadAchievements(owner, [this](const Answer&) {
    client().unlockAchievement("", owner, note("empty id"));
    client().unlockAchievement("achievement_mall_noob", owner, note("unlock"));
  });
  frame();
  EXPECT_TRUE(seen.empty());
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"empty id invalid id @2", "unlock ok @2"}));
}

TEST_F(ServicesClientTest, QuittingEndsTheQueue) {
  client().loadAchievements(owner, note("load"));
  // Shutdown drops the open request without running its callback, although the owner was alive
  // when it was made.
  engine.shutdown();
  EXPECT_EQ(client().pendingCount(), 0u);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace zuvo::services
