// Timing of one tween: first frame, delay, loops, direction, time bases.
#include <gtest/gtest.h>

#include <vector>

#include "tween_test_support.h"

namespace zuvo {
namespace {
using tween_test::FloatTarget;
using tween_test::linear;
using tween_test::step;

// Feeds a manager exact frame deltas and checks the value, callbacks and state a tween shows after
// them. The first update after creation moves nothing, so time counts from the one after it. From
// there time runs through the delay and then the loops in the current direction, and the setter
// writes the result to the target that the test reads. Where a tween is linear from 0 to 1 over
// one second, the expected number is simply the elapsed time.
TEST(TweenTimeline, CreatedThisFrameFirstAdvancesNextFrame) {
  TweenManager m;
  FloatTarget x;
  m.tweenFloat(x.getter(), x.setter(), 1.0f, linear(1.0f));
  m.update(0.25, 0.25);  // the frame it was made in
  EXPECT_EQ(x.writes, 0);
  EXPECT_FLOAT_EQ(x.value, 0.0f);
  m.update(0.25, 0.25);
  EXPECT_FLOAT_EQ(x.value, 0.25f);
}

TEST(TweenTimeline, TweenMadeInACallbackWaitsForTheNextUpdate) {
  TweenManager m;
  FloatTarget a, b;
  TweenOptions o = linear(0.5f);
  o.onComplete = [&] { m.tweenFloat(b.getter(), b.setter(), 1.0f, linear(1.0f)); };
  m.tweenFloat(a.getter(), a.setter(), 1.0f, o);
  step(m, 2, 0.5);  // creation frame, then completion frame
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.writes, 0);
  // The update that ran the callback counted as b's creation frame, so this one already moves it.
  // A tween made between two updates sits out the whole next one instead.
  m.update(0.5, 0.5);
  EXPECT_FLOAT_EQ(b.value, 0.5f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  std::vector<float> expected;  // value after each 0.5 s frame, duration 1 s, 0 -> 1
};

// At an inner loop boundary the value is already that of the next loop: restart reads 0 at 1 s,
// but holds 1 at 2 s, where its last loop ends. Yoyo ends on 0 after two loops and on 1 after
// three, and three incremental loops add up to 3. The repeated last value of the finite rows shows
// that nothing moves after completion.
TEST(TweenTimeline, LoopTypes) {
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {"yoyo", LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
      {"yoyo three", LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {"incremental", LoopType::Incremental, 3, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
      {"endless restart", LoopType::Restart, -1, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager m;
    FloatTarget x;
    int completes = 0;
    TweenOptions o = linear(1.0f);
    o.loops = c.loops;
    o.loopType = c.type;
    o.onComplete = [&] { ++completes; };
    const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
    m.update(0.5, 0.5);  // creation frame
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      m.update(0.5, 0.5);
      EXPECT_NEAR(x.value, c.expected[i], 1e-6f) << "frame " << i;
    }
    const bool finite = c.loops > 0;
    // Endless loops never complete and stay alive, while a finite tween completes once and is then
    // auto-killed.
    EXPECT_EQ(completes, finite ? 1 : 0);
    EXPECT_EQ(m.isAlive(id), !finite);
  }
}

TEST(TweenTimeline, YoyoMirrorsTheCurveOnTheWayBack) {
  TweenManager m;
  FloatTarget x;
  TweenOptions o = linear(1.0f);
  o.ease = Ease::InQuad;
  o.loops = 2;
  o.loopType = LoopType::Yoyo;
  m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  m.update(0, 0);
  m.update(0.25, 0.25);
  // InQuad squares the progress: 0.25 * 0.25 = 0.0625.
  EXPECT_NEAR(x.value, 0.0625f, 1e-6f);
  m.update(1.0, 1.0);  // 0.25 s into the way back retraces 0.75 of the way out
  // 0.75 * 0.75 = 0.5625. Easing the way back afresh would give 1 - 0.0625 = 0.9375.
  EXPECT_NEAR(x.value, 0.5625f, 1e-6f);
}

TEST(TweenTimeline, DelayHoldsThenStartsFromTheValueAtItsEnd) {
  TweenManager m;
  FloatTarget x;
  TweenOptions o = linear(1.0f);
  o.delay = 0.5f;
  m.tweenFloat(x.getter(), x.setter(), 2.0f, o);
  step(m, 2, 0.25);  // creation frame + 0.25 s of delay
  EXPECT_EQ(x.writes, 0);
  x.value = 1.0f;  // moved by someone else during the delay
  m.update(0.5, 0.5);  // 0.25 s delay left, 0.25 s of motion
  // The start value is read when the delay ends, so the tween runs from 1 to 2 and a quarter of it
  // gives 1.25. A start read at creation would give 0.5.
  EXPECT_NEAR(x.value, 1.25f, 1e-6f);
}

TEST(TweenTimeline, ScaledAndUnscaledTimeBases) {
  TweenManager m;
  FloatTarget scaled, real;
  TweenOptions o = linear(1.0f);
  m.tweenFloat(scaled.getter(), scaled.setter(), 1.0f, o);
  o.unscaled = true;
  m.tweenFloat(real.getter(), real.setter(), 1.0f, o);
  m.update(0, 0);
  // The first argument is the scaled delta and the second the unscaled one, so only the tween made
  // with `unscaled` sees half a second pass.
  m.update(0.0, 0.5);  // time scale 0
  EXPECT_FLOAT_EQ(scaled.value, 0.0f);
  EXPECT_FLOAT_EQ(real.value, 0.5f);
}

TEST(TweenTimeline, PlayBackwardsRunsToTheStartFiresRewindOnceAndStops) {
  TweenManager m;
  FloatTarget x;
  int rewinds = 0;
  TweenOptions o = linear(1.0f);
  o.onRewind = [&] { ++rewinds; };
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  m.update(0, 0);
  m.update(0.6, 0.6);
  m.playBackwards(id);
  m.update(0.2, 0.2);
  EXPECT_NEAR(x.value, 0.4f, 1e-6f);
  // Goes back further than the 0.4 that is left, so the value has to stop at the start and not run
  // below it.
  m.update(1.0, 1.0);
  EXPECT_FLOAT_EQ(x.value, 0.0f);
  EXPECT_EQ(rewinds, 1);
  // Reaching the start stops the tween but does not auto-kill it, which is why the same id still
  // answers to playForward below.
  EXPECT_FALSE(m.isPlaying(id));
  m.play(id);  // already at the start going backwards: nothing moves back again
  m.update(0.2, 0.2);
  EXPECT_EQ(rewinds, 1);
  m.playForward(id);
  m.update(0.3, 0.3);
  EXPECT_NEAR(x.value, 0.3f, 1e-6f);
}

TEST(TweenTimeline, CompletedTweenWithoutAutoKillCanRunBackAndCompleteAgain) {
  TweenManager m;
  FloatTarget x;
  int completes = 0;
  TweenOptions o = linear(1.0f);
  o.autoKill = false;
  o.onComplete = [&] { ++completes; };
  const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
  step(m, 3, 1.0);
  EXPECT_TRUE(m.isComplete(id));
  EXPECT_EQ(completes, 1);
  m.play(id);  // already at the end
  m.update(1.0, 1.0);
  EXPECT_EQ(completes, 1);
  m.playBackwards(id);
  m.update(0.5, 0.5);
  EXPECT_NEAR(x.value, 0.5f, 1e-6f);
  m.playForward(id);
  // From 0.5 this overshoots the end and stops there. The tween had left the end in between, so
  // arriving again counts as a new completion.
  m.update(1.0, 1.0);
  EXPECT_EQ(completes, 2);
}

TEST(TweenTimeline, RestartAndRewindWithAndWithoutDelay) {
  struct Case {
    const char* name;
    bool restart;
    bool includeDelay;
    float afterHalfSecond;  // value 0.5 s after the call
  };
  // Half a second after the call, a restart with the delay has only just used it up and reads 0,
  // while one without it is half-way. Rewind leaves the tween paused, so both of its rows stay at
  // 0.
  const Case cases[] = {
      {"restart with delay", true, true, 0.0f},
      {"restart skipping delay", true, false, 0.5f},
      {"rewind with delay", false, true, 0.0f},
      {"rewind skipping delay", false, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager m;
    FloatTarget x;
    TweenOptions o = linear(1.0f);
    o.delay = 0.5f;
    const TweenId id = m.tweenFloat(x.getter(), x.setter(), 1.0f, o);
    m.update(0, 0);
    // Half a second of delay, then half a second of motion.
    m.update(1.0, 1.0);
    ASSERT_NEAR(x.value, 0.5f, 1e-6f);
    if (c.restart) m.restart(id, c.includeDelay);
    else m.rewind(id, c.includeDelay);
    EXPECT_FLOAT_EQ(x.value, 0.0f);
    EXPECT_EQ(m.isPlaying(id), c.restart);
    m.update(0.5, 0.5);
    EXPECT_NEAR(x.value, c.afterHalfSecond, 1e-6f);
  }
}

TEST(TweenTimeline, ZeroDurationJumpsToTheEndOnItsFirstAdvance) {
  TweenManager m;
  FloatTarget x;
  int completes = 0;
  TweenOptions o = linear(0.0f);
  o.onComplete = [&] { ++completes; };
  m.tweenFloat(x.getter(), x.setter(), 3.0f, o);
  m.update(0, 0);
  // The zero update above was the creation frame. This one advances by no time at all, yet a tween
  // without duration is due its end at once.
  m.update(0, 0);
  EXPECT_FLOAT_EQ(x.value, 3.0f);
  EXPECT_EQ(completes, 1);
}

TEST(TweenTimeline, PressAnimationCompletesAtTimeScaleZero) {
  TweenManager m;
  FloatTarget scale{1.0f};
  int actions = 0;
  TweenOptions o;
  o.duration = 0.07f;
  o.ease = Ease::OutSine;
  o.loops = 2;
  o.loopType = LoopType::Yoyo;
  o.unscaled = true;
  o.onComplete = [&] { ++actions; };
  m.tweenFloat(scale.getter(), scale.setter(), 0.8f, o);
  m.update(0.0, 1.0 / 60);  // creation frame
  float deepest = 1.0f;
  int frames = 0;
  // The frame limit ends the loop if the callback never fires, so the test fails and does not
  // hang.
  while (actions == 0 && frames < 60) {
    m.update(0.0, 1.0 / 60);
    deepest = std::min(deepest, scale.value);
    ++frames;
  }
  EXPECT_EQ(actions, 1);
  // Two loops of 0.07 s: eight frames reach 0.133 s, still short of the end, and the ninth reaches
  // 0.15 s.
  EXPECT_EQ(frames, 9);  // 0.14 s at 60 Hz
  // No frame falls exactly on the turn at 0.07 s; the fourth comes at about 0.067 s. The limit
  // therefore leaves room above the full depth of 0.8.
  EXPECT_LT(deepest, 0.85f);
  EXPECT_FLOAT_EQ(scale.value, 1.0f);  // yoyo twice ends where it began
  step(m, 10, 1.0 / 60);
  EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace zuvo
