// Callback rules, dead-tween no-ops and target liveness.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tween_test_support.h"

namespace zuvo {
namespace {
using tween_test::FloatTarget;
using tween_test::linear;
using tween_test::step;

// Drives a TweenManager with hand-fed frame deltas and checks when callbacks fire, what control
// calls do to dead ids, and how a target's state affects its tween. Options from `counted` raise a
// Counters through a reference, and a FloatTarget holds the value and counts the writes, so both
// must outlive the updates. The first update after a tween is made does not advance it, so a test
// either spends that frame with a zero update or counts it among its steps. Each test builds its
// own manager, so no tween carries over to the next.
struct Counters {
  int completes = 0;
  int rewinds = 0;
};

// Both callbacks keep a reference to `c`. A test that assigns its own onComplete afterwards
// replaces the counting one, so it has to raise `completes` itself if it needs the number.
TweenOptions counted(Counters& c, float duration = 1.0f) {
  TweenOptions o = linear(duration);
  o.onComplete = [&c] { ++c.completes; };
  o.onRewind = [&c] { ++c.rewinds; };
  return o;
}

TEST(TweenRules, RewindFiresOnlyOnARealMoveBack) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, counted(c));
  m.rewind(id);  // never moved
  EXPECT_EQ(c.rewinds, 0);
  m.play(id);
  // Uses up the creation frame, so the next update moves x to 0.5 and gives the rewind something
  // to undo.
  m.update(0, 0);
  m.update(0.5, 0.5);
  m.rewind(id);
  EXPECT_EQ(c.rewinds, 1);
  m.rewind(id);  // already at the start
  // Nothing moves back here, so the count stays at 1, but restart sets the tween playing again
  // after rewind had paused it. The next update depends on that to move x off the start.
  m.restart(id);
  EXPECT_EQ(c.rewinds, 1);
  m.update(0.5, 0.5);
  m.restart(id);
  EXPECT_EQ(c.rewinds, 2);
}

TEST(TweenRules, RewindInsideItsOwnCompleteCallbackDoesNotFireRewind) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  // Declared before the callback because the lambda refers to it. It is filled in by the time the
  // callback runs, which is during an update.
  TweenId id;
  TweenOptions o = counted(c);
  // Auto-kill would end the tween at completion and leave the later restart with a dead id.
  o.autoKill = false;
  o.onComplete = [&] {
    ++c.completes;
    m.rewind(id);
  };
  id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  // Creation frame, completion at 1 s, then one more frame. The third would advance the tween
  // again if the rewind in the callback had not left it paused.
  step(m, 3, 1.0);
  EXPECT_EQ(c.completes, 1);
  EXPECT_EQ(c.rewinds, 0);
  EXPECT_FLOAT_EQ(x.value, 0.0f);
  // Outside the callback the same rewind fires again.
  m.restart(id);
  m.update(0.5, 0.5);
  m.rewind(id);
  EXPECT_EQ(c.rewinds, 1);
}

TEST(TweenRules, RewindOfAnotherTweenInsideACompleteCallbackStillFires) {
  TweenManager m;
  FloatTarget a, b;
  Counters ca, cb;
  // Lasts 5 s, so it stands at 0.2 when the one-second tween completes. The rewind from that
  // callback is therefore a real move back.
  const TweenId other = m.tweenFloat(b.getter(), b.setter(), 1.0f, counted(cb, 5.0f));
  TweenOptions o = counted(ca);
  o.onComplete = [&] { m.rewind(other); };
  m.tweenFloat(a.getter(), a.setter(), 1.0f, o);
  step(m, 3, 1.0);
  EXPECT_EQ(cb.rewinds, 1);
}

TEST(TweenRules, CompleteFiresOnceAfterTheLastLoop) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  TweenOptions o = counted(c);
  o.loops = 3;
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  m.update(0, 0);
  step(m, 5, 0.5);  // 2.5 s of 3
  EXPECT_EQ(c.completes, 0);
  m.update(0.5, 0.5);
  EXPECT_EQ(c.completes, 1);
  // The tween was auto-killed on finishing, so this call and the updates after it meet a dead id
  // and must not report a second completion.
  m.complete(id);
  step(m, 3, 1.0);
  EXPECT_EQ(c.completes, 1);
}

TEST(TweenRules, CompleteJumpsToTheEndEvenDuringTheDelay) {
  TweenManager m;
  FloatTarget x{2.0f};
  Counters c;
  TweenOptions o = counted(c);
  o.delay = 10.0f;
  o.loops = 2;
  o.loopType = LoopType::Incremental;
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 3.0f, o);
  m.complete(id);
  // The loop goes from 2 to 3, a gain of 1, and incremental loops add up: two loops from 2 end on
  // 4.
  EXPECT_FLOAT_EQ(x.value, 4.0f);
  EXPECT_EQ(c.completes, 1);
  EXPECT_FALSE(m.isAlive(id));  // auto-killed
}

TEST(TweenRules, CompleteOnEndlessLoopsDoesNothing) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  TweenOptions o = counted(c);
  // Endless loops have no end to jump to, so complete has to leave both the value, 0.25, and the
  // playing state as they were.
  o.loops = -1;
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  m.update(0, 0);
  m.update(0.25, 0.25);
  m.complete(id);
  EXPECT_EQ(c.completes, 0);
  EXPECT_NEAR(x.value, 0.25f, 1e-6f);
  EXPECT_TRUE(m.isPlaying(id));
}

TEST(TweenRules, KillWithCompleteFiresCompleteOnceThenDies) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, counted(c));
  // No update has run yet, so the completing kill must itself write the end value and fire the
  // callback before the id dies.
  m.kill(id, true);
  EXPECT_EQ(c.completes, 1);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
  EXPECT_FALSE(m.isAlive(id));
}

// Every control operation, to run against dead ids.
const std::vector<std::pair<const char*, std::function<void(TweenManager&, TweenId)>>> kOperations = {
    {"play", [](TweenManager& m, TweenId id) { m.play(id); }},
    {"pause", [](TweenManager& m, TweenId id) { m.pause(id); }},
    {"playForward", [](TweenManager& m, TweenId id) { m.playForward(id); }},
    {"playBackwards", [](TweenManager& m, TweenId id) { m.playBackwards(id); }},
    {"restart", [](TweenManager& m, TweenId id) { m.restart(id); }},
    {"restart without delay", [](TweenManager& m, TweenId id) { m.restart(id, false); }},
    {"rewind", [](TweenManager& m, TweenId id) { m.rewind(id); }},
    {"rewind without delay", [](TweenManager& m, TweenId id) { m.rewind(id, false); }},
    {"complete", [](TweenManager& m, TweenId id) { m.complete(id); }},
    {"kill", [](TweenManager& m, TweenId id) { m.kill(id); }},
    {"kill completing", [](TweenManager& m, TweenId id) { m.kill(id, true); }},
};

// Crosses each way of being dead with each entry of kOperations, on a fresh manager per pair. An
// operation passes if the target, the counters and the number of live tweens are the same after it
// as before.
TEST(TweenRules, OperationsOnDeadTweensAreNoOps) {
  struct Death {
    const char* name;
    std::function<TweenId(TweenManager&, FloatTarget&, Counters&)> make;  // returns a dead id
  };
  const Death deaths[] = {
      {"killed while running",
       [](TweenManager& m, FloatTarget& x, Counters& c) {
         const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, counted(c));
         m.update(0, 0);
         m.update(0.5, 0.5);
         m.kill(id);
         return id;
       }},
      {"finished",
       [](TweenManager& m, FloatTarget& x, Counters& c) {
         const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, counted(c));
         step(m, 3, 1.0);
         // Clears the completion earned while the tween was alive, so the zero checks below see
         // only what the operation on the dead id causes.
         c = {};
         return id;
       }},
      {"never made", [](TweenManager&, FloatTarget&, Counters&) { return TweenId{}; }},
      {"stale slot reused by another tween",
       [](TweenManager& m, FloatTarget& x, Counters& c) {
         const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, counted(c));
         m.kill(id);
         // Static because the tween made on it lives on in the manager after this lambda returns,
         // and its getter and setter point at this object.
         static FloatTarget other;
         // Takes over the freed slot while `id` still names the old tween. Its 100 s keep it alive
         // through the three one-second updates, so the count of live tweens can be compared.
         m.tweenFloat(other.getter(), other.setter(), 5.0f, linear(100.0f));
         return id;
       }},
  };
  for (const Death& d : deaths) {
    for (const auto& [opName, op] : kOperations) {
      SCOPED_TRACE(std::string(d.name) + " / " + opName);
      TweenManager m;
      FloatTarget x;
      Counters c;
      const TweenId dead = d.make(m, x, c);
      // Read after the death, so what the tween wrote while alive is the baseline: 0.5 for the one
      // killed half-way, 1 for the finished one.
      const float before = x.value;
      const std::size_t alive = m.aliveCount();
      op(m, dead);
      // Gives a tween wrongly revived by the operation time to move the value or call back.
      step(m, 3, 1.0);
      EXPECT_FLOAT_EQ(x.value, before);
      EXPECT_EQ(c.completes, 0);
      EXPECT_EQ(c.rewinds, 0);
      EXPECT_FALSE(m.isAlive(dead));
      EXPECT_FALSE(m.isPlaying(dead));
      // Catches an operation that reaches the new owner of a reused slot: a kill through the stale
      // id would take the count from 1 to 0.
      EXPECT_EQ(m.aliveCount(), alive);
    }
  }
}

TEST(TweenRules, ATweenKillingItselfInItsCallbackNeverCallsBackAgain) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  TweenId id;
  TweenOptions o = counted(c);
  o.autoKill = false;
  o.onComplete = [&] {
    ++c.completes;
    // The id has to be dead from here on, although its callback is still running. Otherwise the
    // complete below could enter this lambda again.
    m.kill(id);
    m.rewind(id);
    m.complete(id);
  };
  id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  step(m, 4, 1.0);
  EXPECT_EQ(c.completes, 1);
  EXPECT_EQ(c.rewinds, 0);
  EXPECT_FALSE(m.isAlive(id));
  EXPECT_EQ(m.aliveCount(), 0u);
}

TEST(TweenRules, InactiveTargetFreezesAndGoneTargetKillsSilently) {
  TweenManager m;
  FloatTarget x;
  Counters c;
  TargetState state = TargetState::Active;
  TweenOptions o = counted(c);
  o.targetState = [&] { return state; };
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  m.update(0, 0);
  m.update(0.25, 0.25);
  state = TargetState::Inactive;
  // A whole second passes while the target is inactive. The next active frame goes from 0.25 to
  // 0.5, so frozen time is dropped and not made up later.
  step(m, 4, 0.25);
  EXPECT_NEAR(x.value, 0.25f, 1e-6f);
  state = TargetState::Active;
  m.update(0.25, 0.25);
  EXPECT_NEAR(x.value, 0.5f, 1e-6f);
  state = TargetState::Gone;
  // Counts setter calls, so even a write that leaves the value unchanged would show.
  const int writes = x.writes;
  m.complete(id);  // must not touch the vanished target
  step(m, 4, 1.0);
  EXPECT_EQ(x.writes, writes);
  EXPECT_EQ(c.completes, 0);
  EXPECT_FALSE(m.isAlive(id));
}

TEST(TweenRules, PausedTweenOfAVanishedTargetIsKilledByTheUpdate) {
  TweenManager m;
  FloatTarget x;
  TargetState state = TargetState::Active;
  TweenOptions o = linear(1.0f);
  o.startPaused = true;
  o.targetState = [&] { return state; };
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  m.update(1, 1);
  EXPECT_TRUE(m.isAlive(id));
  EXPECT_EQ(x.writes, 0);
  state = TargetState::Gone;
  // A paused tween does not advance, yet the update still asks for its target's state. Without
  // that it would stay alive for good once the target had gone.
  m.update(1, 1);
  EXPECT_FALSE(m.isAlive(id));
}

TEST(TweenRules, ExceptionInACallbackIsLoggedAndTheManagerGoesOn) {
  TweenManager m;
  FloatTarget a, b;
  std::vector<std::string> errors;
  log::setStderr(false);
  // The sink refers to the local `errors`, so it must be taken out before the test returns. That
  // happens ahead of the ASSERT below, which leaves the function when it fails.
  log::setCaptureSink([&](log::Level level, std::string_view, std::string_view text) {
    if (level == log::Level::Error) errors.emplace_back(text);
  });
  TweenOptions o = linear(1.0f);
  o.onComplete = [] { throw std::runtime_error("boom"); };
  const TweenId thrower = m.tweenFloat(a.getter(), a.setter(), 1.0f, o);
  // Made after the thrower, so it runs later in the same update. Reaching 1 at the 2 s mark shows
  // that neither that update nor the next was cut short.
  m.tweenFloat(b.getter(), b.setter(), 1.0f, linear(2.0f));
  step(m, 3, 1.0);
  log::setCaptureSink({});
  log::setStderr(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_FALSE(m.isAlive(thrower));
  EXPECT_FLOAT_EQ(b.value, 1.0f);
}

TEST(TweenRules, BadOptionsAreLoggedAndReplacedBySafeValues) {
  TweenManager m;
  FloatTarget x;
  int warnings = 0;
  log::setStderr(false);
  log::setCaptureSink([&](log::Level level, std::string_view, std::string_view) {
    if (level >= log::Level::Warning) ++warnings;
  });
  EXPECT_FALSE(m.tweenFloat({}, x.setter(), 1.0f, linear(1.0f)).valid());
  EXPECT_FALSE(m.tweenVec3Axis([] { return Vec3{}; }, [](Vec3) {}, 3, 1.0f, linear(1.0f)).valid());
  TweenOptions o = linear(std::numeric_limits<float>::quiet_NaN());
  o.loops = -1;  // endless with no duration would never finish a loop
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 2.0f, o);
  // Creation frame, then one advance of 0.1 s. Reaching 2 and dying by then shows that the NaN
  // duration acts as no duration and the endless loop count as a finite one.
  step(m, 2, 0.1);
  log::setCaptureSink({});
  log::setStderr(true);
  // Four bad inputs give four messages: the empty getter, axis 3 where 0 to 2 exist, the NaN
  // duration, and endless loops without a duration.
  EXPECT_EQ(warnings, 4);
  EXPECT_FLOAT_EQ(x.value, 2.0f);
  EXPECT_FALSE(m.isAlive(id));
}

}  // namespace
}  // namespace zuvo
