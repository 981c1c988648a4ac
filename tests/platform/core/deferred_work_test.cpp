// Named delayed calls and timed sequences.
#include "core_test_support.h"
#include "platform/core/sequence_scheduler.h"

namespace zuvo::test {
namespace {

// Checks that named delayed calls and coroutine sequences run in the right frame and stop with
// their owner. Caller counts the calls that reach it by name, and Sequencer logs how far its tasks
// get, with frame numbers where the frame matters. The tests set work going on a component,
// advance the engine in steps of a sixtieth of a second with frame(), and then read the counter or
// the log. Delayed calls arrive inside frames, whereas a sequence runs to its first wait while it
// is being started.
class Caller : public Component {
 public:
  static void describe(TypeBuilder<Caller>& b) {
    // Takes is registered so that invoke refuses it for its int parameter and not for an unknown
    // name.
    b.name("Caller").message("Ping", &Caller::Ping).message("Takes", &Caller::Takes);
  }
  int pings = 0;
  std::vector<float> at;
  void Ping() {
    ++pings;
    at.push_back(Time::time());
  }
  void Takes(int) {}
};

TEST_F(EngineTest, InvokeFiresAfterItsDelayInGameTime) {
  auto* c = engine.createObject("C")->addComponent<Caller>();
  c->invoke("Ping", 0.1f);
  EXPECT_TRUE(c->isInvoking("Ping"));
  frame(5);  // 83 ms
  EXPECT_EQ(c->pings, 0);
  frame(1);  // 100 ms
  EXPECT_EQ(c->pings, 1);
  EXPECT_FALSE(c->isInvoking("Ping"));
}

TEST_F(EngineTest, InvokeStandsStillAtTimeScaleZero) {
  auto* c = engine.createObject("C")->addComponent<Caller>();
  c->invoke("Ping", 0.05f);
  Time::setTimeScale(0);
  frame(60);
  EXPECT_EQ(c->pings, 0);
  Time::setTimeScale(1);
  // Three frames cover the 0.05 s delay once game time moves again; the fourth is slack and also
  // shows that the call fires only once.
  frame(4);
  EXPECT_EQ(c->pings, 1);
}

TEST_F(EngineTest, RepeatingInvokeDropsMissedTicksAndCancels) {
  auto* c = engine.createObject("C")->addComponent<Caller>();
  // About 16 periods fit into one 16.7 ms frame, so catching up would give some 160 calls in ten
  // frames instead of 10.
  c->invokeRepeating("Ping", 0, 0.001f);  // far shorter than a frame
  frame(10);
  EXPECT_EQ(c->pings, 10) << "at most once per frame";
  c->cancelInvoke("Ping");
  frame(3);
  EXPECT_EQ(c->pings, 10);
  EXPECT_FALSE(c->isInvoking());
}

TEST_F(EngineTest, InvokeOnInactiveOwnerStaysPendingButDoesNotDeliver) {
  GameObject* o = engine.createObject("C");
  auto* c = o->addComponent<Caller>();
  // The repeat falls due at 20, 70, 120, 170 and 220 ms, the one-shot at 30 ms.
  c->invokeRepeating("Ping", 0.02f, 0.05f);
  c->invoke("Ping", 0.03f);
  o->setActive(false);
  frame(12);  // 200 ms
  EXPECT_EQ(c->pings, 0);
  EXPECT_TRUE(c->isInvoking("Ping")) << "the repeat is still scheduled";
  o->setActive(true);
  // Frames 13 to 15 span 200 to 250 ms, which holds just the repeat due at 220 ms; a one-shot kept
  // back would make the count 2.
  frame(3);
  EXPECT_EQ(c->pings, 1) << "the one-shot was consumed while inactive; the repeat goes on";
}

TEST_F(EngineTest, InvokeOfAnUnknownOrParameterisedMethodIsLogged) {
  auto* c = engine.createObject("C")->addComponent<Caller>();
  LogCapture logs;
  c->invoke("Nope", 0);
  c->invoke("Takes", 0);
  EXPECT_EQ(logs.lines.size(), 2u);
  EXPECT_FALSE(c->isInvoking());
}

// Sequences --------------------------------------------------------------------

class Sequencer : public Component {
 public:
  std::vector<std::string> log;
  Task Game(float s) {
    log.push_back("begin");
    co_await WaitForSeconds{s};
    log.push_back("game " + std::to_string(Time::frameCount()));
  }
  Task Real(float s) {
    co_await WaitForSecondsRealtime{s};
    log.push_back("real " + std::to_string(Time::frameCount()));
  }
  Task Step() {
    co_await WaitForFixedUpdate{};
    log.push_back("step " + std::to_string(Time::frameCount()));
  }
  Task Inner() {
    co_await NextFrame{};
    log.push_back("inner");
  }
  Task Outer() {
    // The parent resumes in the same frame in which the awaited child ends, so one frame logs both
    // "inner" and "outer".
    co_await Inner();
    log.push_back("outer");
  }
  // The pointer is read again at each check, so the bool must outlive the wait.
  Task Until(bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    log.push_back("until");
  }
};

TEST_F(EngineTest, SequencesRunToTheirFirstWaitAtOnce) {
  auto* s = engine.createObject("S")->addComponent<Sequencer>();
  s->startCoroutine(s->Game(0));
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin"}));
  frame();
  EXPECT_EQ(s->log.back(), "game 1") << "a zero wait means the next frame";
}

TEST_F(EngineTest, GameAndRealWaitsUnderTimeScale) {
  struct Case {
    float scale;
    const char* expectedGame;  // last log entry after 30 frames; nullptr = still waiting
  };
  for (Case c : {Case{1.0f, "game 6"}, Case{0.0f, nullptr}}) {
    // A fresh engine per case restarts clock and frame count, which keeps "game 6" and "real 6"
    // valid for both scales.
    Engine e;
    auto* s = e.createObject("S")->addComponent<Sequencer>();
    s->startCoroutine(s->Game(0.1f));
    s->startCoroutine(s->Real(0.1f));
    e.clock().timeScale = c.scale;
    // Subtracting two rounded totals keeps the sum exact: six frames make 100000 us, while six of
    // 16666 us would make 99996 and miss the 0.1 s wait.
    for (int i = 1; i <= 30; ++i) e.runFrame(i * Clock::kMicros / 60 - (i - 1) * Clock::kMicros / 60);
    bool gameDone = std::find(s->log.begin(), s->log.end(), std::string("game 6")) != s->log.end();
    EXPECT_EQ(gameDone, c.expectedGame != nullptr) << "scale " << c.scale;
    EXPECT_NE(std::find(s->log.begin(), s->log.end(), std::string("real 6")), s->log.end())
        << "real-time waits run at any scale";
  }
}

TEST_F(EngineTest, StepWaitsConditionsAndChildSequences) {
  auto* s = engine.createObject("S")->addComponent<Sequencer>();
  bool flag = false;
  s->startCoroutine(s->Step());
  s->startCoroutine(s->Outer());
  s->startCoroutine(s->Until(&flag));
  frame();  // no fixed step in the first frame
  EXPECT_EQ(s->log, (std::vector<std::string>{"inner", "outer"}));
  // The total is now 33.3 ms, past the first 20 ms step, so Step resumes in frame 2.
  frame();
  EXPECT_EQ(s->log.back(), "step 2");
  flag = true;
  frame();
  EXPECT_EQ(s->log.back(), "until");
}

TEST_F(EngineTest, SequenceStopsWhenItsOwnerGoesInactiveOrDies) {
  GameObject* o = engine.createObject("S");
  auto* s = o->addComponent<Sequencer>();
  SequenceId id = s->startCoroutine(s->Game(0.05f));
  EXPECT_TRUE(engine.sequences().isRunning(id));
  s->setEnabled(false);
  EXPECT_TRUE(engine.sequences().isRunning(id)) << "disabling the component does not stop it";
  o->setActive(false);
  EXPECT_FALSE(engine.sequences().isRunning(id));
  o->setActive(true);
  frame(10);
  // The single entry is "begin", although ten frames run far past the 0.05 s wait.
  EXPECT_EQ(s->log.size(), 1u) << "a stopped sequence never resumes";

  SequenceId second = s->startCoroutine(s->Game(0.05f));
  engine.destroy(o);
  // No frame has run since the destroy: the sequence ends at once, not at the flush.
  EXPECT_FALSE(engine.sequences().isRunning(second));
  LogCapture logs;
  GameObject* inactive = engine.createObject("I");
  inactive->setActive(false);
  auto* t = inactive->addComponent<Sequencer>();
  // Id 0 stands for no sequence; the refusal is logged and does not throw.
  EXPECT_EQ(t->startCoroutine(t->Game(0)), 0u);
  EXPECT_TRUE(logs.contains("cannot start a sequence"));
}

}  // namespace
}  // namespace zuvo::test
