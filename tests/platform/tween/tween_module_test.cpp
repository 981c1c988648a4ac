// Tweens inside a running engine: the frame they start in, transform and
// value targets, inactive and destroyed targets, and time scale 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/core_test_support.h"
#include "platform/tween/tween_api.h"
#include "platform/tween/tween_module.h"

namespace zuvo::test {
namespace {

// With a linear curve the expected value is simply the elapsed share of the run, so tests can work
// it out from a frame count.
TweenOptions linear(float duration) {
  TweenOptions o;
  o.duration = duration;
  o.ease = Ease::Linear;
  return o;
}

void expectVec3Near(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Makes a tween on its own object when armed, from the hook it is told.
class TweenMaker : public Component {
 public:
  enum class Hook { Update, LateUpdate };
  void Update() override {
    if (hook == Hook::Update) make();
  }
  void LateUpdate() override {
    if (hook == Hook::LateUpdate) make();
  }
  void make() {
    if (!armed) return;
    // Disarmed before the tween is made, so later frames do not start a second one on the same
    // axis.
    armed = false;
    id = tween::localMoveAxis(transform(), 0, 6.0f, linear(0.5f));
  }
  Hook hook = Hook::Update;
  bool armed = false;
  TweenId id;
};

// A float owned by a component, as game code would tween it.
class Gauge : public Component {
 public:
  float level = 0;
  int writes = 0;
};

class TweenModuleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Tween calls return an invalid id while the engine has no tween module, so it is added before
    // a test body runs.
    engine.addModule(std::make_unique<TweenModule>(engine));
  }
  float x(GameObject* o) const { return o->transform().localPosition().x; }
};

// Wherever in a frame a tween is made, its first step comes in the next one. That step is 6 *
// (1/60) / 0.5 = 0.2 units. Without the rule, a tween made in Update would already have moved by
// the end of that frame, while one made in LateUpdate would not.
TEST_F(TweenModuleTest, ATweenFirstMovesInTheFrameAfterTheOneItWasMadeIn) {
  // One frame of a 0.5 s linear run to 6.
  const float oneFrame = 6.0f * (1.0f / 60.0f) / 0.5f;
  struct Case {
    const char* name;
    std::function<void(TweenMaker&)> arm;  // run between frames; the tween is made by the next frame's end
    bool madeBetweenFrames;
  };
  const Case cases[] = {
      {"in Update", [](TweenMaker& m) { m.hook = TweenMaker::Hook::Update; m.armed = true; }, false},
      {"in LateUpdate, after the tweens ran", [](TweenMaker& m) { m.hook = TweenMaker::Hook::LateUpdate; m.armed = true; }, false},
      {"between frames", [](TweenMaker& m) { m.armed = true; m.make(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = engine.createObject("Mover");
    auto* maker = o->addComponent<TweenMaker>();
    frame();  // Start
    c.arm(*maker);
    // A tween made between frames has no frame of its own to sit out, so the next frame is already
    // its first step.
    if (!c.madeBetweenFrames) {
      frame();  // the frame it is made in
      ASSERT_TRUE(tween::isAlive(maker->id));
      EXPECT_FLOAT_EQ(x(o), 0.0f);
    }
    frame();
    EXPECT_NEAR(x(o), oneFrame, 1e-4f);
    // Makes 31 steps with the one above, where 0.5 s at 60 frames a second nominally needs 30.
    frame(30);  // a spare frame: the manager sums its deltas in floating point
    EXPECT_FLOAT_EQ(x(o), 6.0f);
    EXPECT_FALSE(tween::isAlive(maker->id));
    engine.destroy(o);
    frame();
  }
}

// Each run lasts 30 frames, so 15 frames reach the halfway value. The make function also sets the
// starting state, and read turns the target into a Vec3 so that one check serves positions,
// angles, scales and a plain float.
TEST_F(TweenModuleTest, EachTargetReachesItsMiddleAndEnd) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> make;
    std::function<Vec3(GameObject&)> read;
    Vec3 middle, end;
  };
  auto signedEuler = [](GameObject& o) {
    Vec3 e = o.transform().localEulerAngles();
    // Maps angles above 180 to negative ones, so 359.999 reads as -0.001 and compares as near 0.
    for (int i = 0; i < 3; ++i) e[i] = e[i] > 180 ? e[i] - 360 : e[i];
    return e;
  };
  const Case cases[] = {
      {"whole local position",
       [](GameObject& o) { tween::localMove(o.transform(), {2, 4, 6}, linear(0.5f)); },
       [](GameObject& o) { return o.transform().localPosition(); }, {1, 2, 3}, {2, 4, 6}},
      {"two single axes combine",
       [](GameObject& o) {
         // The tweens move x from 1 to 5 and y from 0 to 4, and z must stay 3. If either wrote the
         // whole position, it would undo the other's axis.
         o.transform().setLocalPosition({1, 0, 3});
         tween::localMoveAxis(o.transform(), 0, 5, linear(0.5f));
         tween::localMoveAxis(o.transform(), 1, 4, linear(0.5f));
       },
       [](GameObject& o) { return o.transform().localPosition(); }, {3, 2, 3}, {5, 4, 3}},
      {"rotation the short way through 0",
       [](GameObject& o) {
         // From 350 to 10 is 20 degrees through 0, so halfway is 0; the long way round would be at
         // 180.
         o.transform().setLocalEulerAngles({0, 350, 0});
         tween::localRotate(o.transform(), {0, 10, 0}, linear(0.5f));
       },
       signedEuler, {0, 0, 0}, {0, 10, 0}},
      {"local scale",
       [](GameObject& o) { tween::localScale(o.transform(), {2, 0.5f, 1}, linear(0.5f)); },
       [](GameObject& o) { return o.transform().localScale(); }, {1.5f, 0.75f, 1}, {2, 0.5f, 1}},
      {"a float through getter and setter",
       [](GameObject& o) {
         auto* g = o.addComponent<Gauge>();
         // Starting from 10 with a target of 20, the halfway value is 15; a start wrongly taken as
         // 0 would give 10.
         g->level = 10;
         Ref<Gauge> ref(g);
         tween::value(
             &o, [ref] { return ref->level; }, [ref](float v) { ref->level = v; }, 20, linear(0.5f));
       },
       [](GameObject& o) { return Vec3{o.getComponent<Gauge>()->level, 0, 0}; }, {15, 0, 0}, {20, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = engine.createObject(c.name);
    c.make(*o);
    frame(15);
    expectVec3Near(c.read(*o), c.middle, "middle");
    // No spare frame is needed here: if the summed time falls a hair short of 0.5 s, the value is
    // still within the 1e-3 tolerance.
    frame(15);
    expectVec3Near(c.read(*o), c.end, "end");
    engine.destroy(o);
    frame();
  }
}

TEST_F(TweenModuleTest, AnInactiveTargetFreezesItsTweenWhichResumesWhereItStopped) {
  GameObject* parent = engine.createObject("Panel");
  GameObject* child = engine.createObject("Button");
  child->transform().setParent(&parent->transform());
  int completions = 0;
  TweenOptions o = linear(0.5f);
  o.onComplete = [&] { ++completions; };
  const TweenId id = tween::localMoveAxis(child->transform(), 0, 6, o);

  frame(15);
  EXPECT_NEAR(x(child), 3.0f, 1e-4f);
  parent->setActive(false);  // the child is inactive in the hierarchy, not by itself
  // Longer than the 15 frames left, so a tween that kept running unseen would finish here.
  frame(40);
  EXPECT_NEAR(x(child), 3.0f, 1e-4f);
  EXPECT_TRUE(tween::isAlive(id));
  parent->setActive(true);
  // 15 + 13 = 28 active frames put x at about 5.6, just short of the end.
  frame(13);  // had the frozen frames counted, it would be done by now
  EXPECT_LT(x(child), 6.0f);
  EXPECT_EQ(completions, 0);
  // Brings the active frames to 31, past the nominal 30, and the completion must have fired
  // exactly once.
  frame(3);  // a spare frame, as above
  EXPECT_FLOAT_EQ(x(child), 6.0f);
  EXPECT_EQ(completions, 1);
}

// Destroys its object in Update when told: still there, doomed, when tweens run.
class SelfDestroyer : public Component {
 public:
  void Update() override {
    if (now) Engine::current().destroy(&gameObject());
  }
  bool now = false;
};

// Covers both moments at which a target can go. After that the setter and the callbacks must stay
// quiet, and the id must be dead even to direct control calls.
TEST_F(TweenModuleTest, ADestroyedTargetKillsItsTweenSilently) {
  struct Case {
    const char* name;
    bool inUpdate;  // destroyed in the frame's Update (doomed, not yet freed, at the tween phase)
  };
  const Case cases[] = {{"destroyed between frames", false}, {"destroyed in Update", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = engine.createObject("Target");
    auto* killer = o->addComponent<SelfDestroyer>();
    auto* gauge = o->addComponent<Gauge>();
    int writes = 0, callbacks = 0;
    TweenOptions opts = linear(0.5f);
    // Completing and rewinding share one counter, because neither may be reported for a dead
    // target.
    opts.onComplete = [&] { ++callbacks; };
    opts.onRewind = [&] { ++callbacks; };
    Ref<Gauge> ref(gauge);
    const TweenId id = tween::value(
        o, [ref] { return ref->level; },
        [ref, &writes](float v) {
          ref->level = v;
          ++writes;
        },
        1, opts);
    frame(5);
    // One write per frame; this proves the tween was running before its target is destroyed.
    ASSERT_EQ(writes, 5);
    // Sets a flag only, so the destroy happens inside the next frame's Update and the tween step
    // of that same frame meets a doomed object.
    if (c.inUpdate) killer->now = true;
    else engine.destroy(o);
    frame();
    EXPECT_EQ(writes, 5);
    EXPECT_FALSE(tween::isAlive(id));
    // On a live tween these calls could write the value or fire the callbacks counted above; on a
    // dead id they must do nothing.
    tween::complete(id);
    tween::rewind(id);
    // More than the full 30-frame run, so a tween that had survived would show itself.
    frame(40);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(writes, 5);
  }
}

TEST_F(TweenModuleTest, ThePressAnimationCompletesAtTimeScaleZero) {
  Time::setTimeScale(0);
  GameObject* button = engine.createObject("PlayButton");
  GameObject* twin = engine.createObject("ScaledTwin");
  int actions = 0;
  TweenOptions press;
  press.duration = 0.07f;
  press.ease = Ease::OutSine;
  // One loop up and one back, 2 * 0.07 = 0.14 s in all, with a single completion after the second.
  press.loops = 2;
  press.loopType = LoopType::Yoyo;
  press.unscaled = true;
  press.onComplete = [&] { ++actions; };
  tween::localScale(button->transform(), {1.2f, 1.2f, 1.2f}, press);
  TweenOptions scaled = press;
  scaled.unscaled = false;
  // The copied options still hold the callback that counts actions, so it is cleared to keep the
  // twin out of that count.
  scaled.onComplete = {};
  const TweenId frozen = tween::localScale(twin->transform(), {1.2f, 1.2f, 1.2f}, scaled);

  // At 0.067 of 0.07 s the OutSine curve is at about 0.997, so the scale is close to 1.2.
  frame(4);  // 0.067 s: near the top of the press
  EXPECT_GT(button->transform().localScale().x, 1.15f);
  EXPECT_EQ(actions, 0);
  frame(5);  // 0.15 s: both loops are done
  EXPECT_EQ(actions, 1);
  expectVec3Near(button->transform().localScale(), {1, 1, 1}, "back to rest");
  frame(30);
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(twin->transform().localScale().x, 1.0f);
  // Zero scaled time leaves the twin waiting at its start, neither finished nor dropped.
  EXPECT_TRUE(tween::isAlive(frozen));
}

// Refusal shows up as an invalid id plus a log line, not as a crash, for a doomed object, an empty
// reference and an empty getter.
TEST_F(TweenModuleTest, NoTweenIsMadeOnAGoneTargetOrWithEmptyFunctions) {
  LogCapture logs;
  GameObject* o = engine.createObject("Doomed");
  engine.destroy(o);
  // Using o is still valid here because destroy leaves the object in place until a frame runs.
  EXPECT_FALSE(tween::localMove(o->transform(), {1, 1, 1}, linear(1)).valid());  // doomed, not yet freed
  EXPECT_FALSE(tween::value(ObjectRef{}, [] { return 0.0f; }, [](float) {}, 1, linear(1)).valid());
  EXPECT_TRUE(logs.contains("destroyed; no tween made"));
  EXPECT_FALSE(tween::value(engine.createObject("Owner"), {}, [](float) {}, 1, linear(1)).valid());
  EXPECT_TRUE(logs.contains("getter or setter is empty"));
  frame();
}

// Uses a bare engine instead of the fixture, whose SetUp would add the module.
TEST(TweenApiWithoutModule, MakesNothingAndIgnoresControls) {
  LogCapture logs;
  Engine engine;
  GameObject* p = engine.createObject("NoModule");
  struct Case {
    const char* name;
    std::function<TweenId()> make;
  };
  const Case cases[] = {
      {"localMove", [&] { return tween::localMove(p->transform(), {1, 1, 1}, linear(1)); }},
      {"localMoveAxis", [&] { return tween::localMoveAxis(p->transform(), 2, 1, linear(1)); }},
      {"localRotate", [&] { return tween::localRotate(p->transform(), {0, 90, 0}, linear(1)); }},
      {"localScale", [&] { return tween::localScale(p->transform(), {2, 2, 2}, linear(1)); }},
      {"value", [&] { return tween::value(p, [] { return 0.0f; }, [](float) {}, 1, linear(1)); }},
      {"color", [&] { return tween::color(p, [] { return Color{}; }, [](Color) {}, Color{}, linear(1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a message from an earlier call cannot satisfy the check below.
    logs.lines.clear();
    const TweenId id = c.make();
    EXPECT_FALSE(id.valid());
    EXPECT_TRUE(logs.contains("no tween module"));
    // Controls must accept the invalid id, so callers need not test for a failed creation first.
    tween::play(id);
    tween::kill(id);
    EXPECT_FALSE(tween::isAlive(id));
  }
  engine.runFrame(16'667);
  EXPECT_EQ(p->transform().localScale().x, 1.0f);
}

TEST_F(TweenModuleTest, AReplacedModuleLeavesOneUpdatePerFrame) {
  // The fixture has already added one module. If both were stepped, 15 frames would count as 30
  // and x would reach 6 instead of 3.
  engine.addModule(std::make_unique<TweenModule>(engine));
  GameObject* o = engine.createObject("Mover");
  tween::localMoveAxis(o->transform(), 0, 6, linear(0.5f));
  frame(15);
  EXPECT_NEAR(x(o), 3.0f, 1e-4f);
}

}  // namespace
}  // namespace zuvo::test
