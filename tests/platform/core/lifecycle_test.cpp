// Hook order and delivery rules of the frame loop.
#include "core_test_support.h"

namespace zuvo::test {
namespace {

using Journal = std::vector<std::string>;

// The journal without fixed steps, for tests about the other hooks.
Journal withoutFixed() {
  Journal out;
  // Matches by substring, as entries carry the object's name in front, and keeps the order of the
  // rest.
  for (auto& e : journal())
    if (e.find("FixedUpdate") == std::string::npos) out.push_back(e);
  return out;
}

// Inherits the other hooks from Recorder, so a wrongly delivered OnEnable or Start would show up
// in the journal.
class SelfRemover : public Recorder {
 public:
  void Awake() override {
    note("Awake");
    gameObject().engine().destroy(this);
  }
};

class Ordered : public Component {
 public:
  // The key -10 puts this type ahead of Recorder, even where the Recorder was created first.
  static void describe(TypeBuilder<Ordered>& b) { b.name("Ordered").order(-10); }
  void Update() override { journal().push_back(gameObject().name() + ".OrderedUpdate"); }
};

class Destroyer : public Component {
 public:
  // A handle, not a raw pointer, so it reads empty once the victim has been flushed.
  ObjectRef victim;
  void Update() override {
    journal().push_back("Destroyer.Update");
    gameObject().engine().destroy(victim.get());
  }
};

class Adder : public Component {
 public:
  bool added = false;
  void Update() override {
    // Update comes back each frame; the flag keeps it to one added Recorder.
    if (added) return;
    added = true;
    // The entries before and after the add bracket it, so hooks that run inside addComponent land
    // between them.
    journal().push_back("Adder.adds");
    gameObject().addComponent<Recorder>();
    journal().push_back("Adder.added");
  }
};

TEST_F(EngineTest, FirstFramesRunHooksInOrder) {
  engine.createObject("A")->addComponent<Recorder>();
  // No frame has run yet: both hooks are called from within addComponent.
  EXPECT_EQ(journal(), (Journal{"A.Awake", "A.OnEnable"}));
  journal().clear();
  frame();  // 16.7 ms: no fixed step yet
  EXPECT_EQ(journal(), (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
  journal().clear();
  frame();  // 33.3 ms: one step at 20 ms, before the update
  EXPECT_EQ(journal(), (Journal{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineTest, ComponentRemovedInItsOwnWakeNeverEnablesOrStarts) {
  engine.createObject("A")->addComponent<SelfRemover>();
  frame(3);
  // OnDestroy comes without an OnDisable, because the component was never enabled.
  EXPECT_EQ(journal(), (Journal{"A.Awake", "A.OnDestroy"}));
}

TEST_F(EngineTest, ComponentAddedDuringUpdateWakesInsideTheAddAndStartsNextFrame) {
  GameObject* o = engine.createObject("A");
  o->addComponent<Adder>();
  frame();
  EXPECT_EQ(journal(), (Journal{"Adder.adds", "A.Awake", "A.OnEnable", "Adder.added"}))
      << "the newcomer gets no update-type hooks before its start";
  journal().clear();
  frame();
  // By now 33.3 ms have passed and a fixed step is due, so Start in front shows that it precedes
  // the step as well.
  EXPECT_EQ(journal().front(), "A.Start");
}

TEST_F(EngineTest, DeactivateAndReactivate) {
  GameObject* parent = engine.createObject("P");
  GameObject* child = engine.createObject("C");
  child->transform().setParent(&parent->transform());
  child->addComponent<Recorder>();
  frame();
  journal().clear();

  parent->setActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(journal(), (Journal{"C.OnDisable"}));
  parent->setActive(false);  // same state again: nothing
  // Three frames are 50 ms, long enough for fixed steps to fall due and be missed.
  frame(3);
  EXPECT_EQ(journal(), (Journal{"C.OnDisable"})) << "no updates or steps while inactive";

  journal().clear();
  parent->setActive(true);
  frame();
  // This fifth frame passes 80 ms and so contains a fixed step, which the filter removes.
  EXPECT_EQ(withoutFixed(), (Journal{"C.OnEnable", "C.Update", "C.LateUpdate"})) << "no second wake or start";
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* o = engine.createObject("A");
  // Deactivated before the add, so addComponent must hold back Awake and OnEnable.
  o->setActive(false);
  o->addComponent<Recorder>();
  frame();
  EXPECT_TRUE(journal().empty());
  o->setActive(true);
  EXPECT_EQ(journal(), (Journal{"A.Awake", "A.OnEnable"}));
}

TEST_F(EngineTest, DisabledComponentMissesUpdatesAndStartsWhenEnabled) {
  auto* r = engine.createObject("A")->addComponent<Recorder>();
  // Switched off after OnEnable but before the first frame, so Start is still owed when it is
  // enabled again.
  r->setEnabled(false);
  frame(2);
  EXPECT_EQ(journal(), (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  journal().clear();
  r->setEnabled(true);
  frame();
  EXPECT_EQ(withoutFixed(), (Journal{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineTest, DestroyDuringUpdateSkipsTheVictimsLaterHooks) {
  GameObject* killer = engine.createObject("K");
  GameObject* victim = engine.createObject("V");
  auto* destroyer = killer->addComponent<Destroyer>();  // earlier in dispatch order
  victim->addComponent<Recorder>();
  destroyer->victim = victim;
  ObjectRef handle = victim;
  frame();
  // Starts for the whole scene come before the first Update, so V.Start precedes the kill.
  // OnDisable and OnDestroy follow within the same frame.
  Journal expected{"V.Awake", "V.OnEnable", "V.Start", "Destroyer.Update", "V.OnDisable", "V.OnDestroy"};
  EXPECT_EQ(journal(), expected) << "the victim's update and late update never run";
  EXPECT_TRUE(handle == nullptr);
}

TEST_F(EngineTest, DispatchOrderKeyRunsFirstThenCreationOrder) {
  // Created first, so creation order alone would put A ahead of B.
  engine.createObject("A")->addComponent<Recorder>();
  engine.createObject("B")->addComponent<Ordered>();
  frame();
  Journal updates;
  // "Update" also matches LateUpdate, hence the second test; FixedUpdate needs none, as the first
  // frame has no step.
  for (auto& e : journal())
    if (e.find("Update") != std::string::npos && e.find("Late") == std::string::npos) updates.push_back(e);
  EXPECT_EQ(updates, (Journal{"B.OrderedUpdate", "A.Update"}));
}

TEST_F(EngineTest, FixedStepsFollowAccumulatedGameTime) {
  struct Case {
    int64_t frameUs;
    int frames;
    float scale;
    uint64_t steps;
  };
  // Steps are whole multiples of 20 ms in the scaled total. Six frames of 16667 us make 100002 us
  // and five steps, while 16666 us would stop at 99996 and give four. The capped stall gives 333
  // ms, hence 16 steps with 13 ms left over.
  const Case cases[] = {
      {16'667, 6, 1.0f, 5},     // 100 ms at 60 Hz: five steps of 20 ms
      {5'000, 3, 1.0f, 0},      // short frames: none yet
      {100'000, 1, 1.0f, 5},    // one long frame: several
      {2'000'000, 1, 1.0f, 16}, // a stall counts as 1/3 s at most
      {16'667, 60, 0.0f, 0},    // paused: none
      {16'667, 6, 0.5f, 2},     // half speed: 50 ms of game time
  };
  for (const Case& c : cases) {
    // Each case needs its own engine, since time left over from one would shift the steps of the
    // next.
    Engine e;
    e.clock().timeScale = c.scale;
    for (int i = 0; i < c.frames; ++i) e.runFrame(c.frameUs);
    EXPECT_EQ(e.clock().stepCount, c.steps) << c.frameUs << " us x " << c.frames << " at scale " << c.scale;
  }
}

TEST_F(EngineTest, ExceptionInAHookIsLoggedAndTheBatchGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  LogCapture logs;
  // Created before A, so the exception is thrown while A's Update is still to come in the same
  // batch.
  engine.createObject("T")->addComponent<Thrower>();
  engine.createObject("A")->addComponent<Recorder>();
  frame();
  EXPECT_TRUE(logs.contains("Update threw"));
  EXPECT_EQ(count("A.Update"), 1);
}

TEST_F(EngineTest, FocusReachesDisabledComponentsAndQuitRunsOnce) {
  struct Focus : Component {
    // Both pointers are unset until the test fills them, which must happen before the first focus
    // or quit call.
    std::vector<bool>* seen;
    int* quits;
    void OnApplicationFocus(bool f) override { seen->push_back(f); }
    void OnApplicationQuit() override { ++*quits; }
  };
  std::vector<bool> seen;
  int quits = 0;
  auto* f = engine.createObject("F")->addComponent<Focus>();
  f->seen = &seen;
  f->quits = &quits;
  f->setEnabled(false);
  engine.setFocus(false);
  // A repeat of the current state is not delivered: three calls yield two entries.
  engine.setFocus(false);
  engine.setFocus(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  engine.requestQuit();
  // The request takes effect in the frame; the explicit shutdown after it must not run the quit
  // hook again.
  frame();
  EXPECT_TRUE(engine.hasQuit());
  engine.shutdown();
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

struct CountingModule : EngineModule {
  int* alive;
  // Constructor and destructor keep *alive equal to the number of living modules, so the counter
  // must outlive them.
  explicit CountingModule(int* a) : alive(a) { ++*alive; }
  ~CountingModule() override { --*alive; }
};

TEST(EngineModules, FoundByTypeReplacedAndDestroyedWithTheEngine) {
  // Declared outside the block because the engine's end destroys the module, whose destructor
  // still writes here.
  int alive = 0;
  {
    Engine e;
    EXPECT_EQ(e.module<CountingModule>(), nullptr);
    auto& m = e.addModule(std::make_unique<CountingModule>(&alive));
    EXPECT_EQ(e.module<CountingModule>(), &m);
    // Destroys the first module, so the reference m must not be used from here on.
    e.addModule(std::make_unique<CountingModule>(&alive));
    EXPECT_EQ(alive, 1) << "a second module of the same type replaces the first";
  }
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace zuvo::test
