// Scene files, loading, persistence and templates.
#include "core_test_support.h"

#include "platform/core/scene_loader.h"

namespace zuvo::test {
namespace {

// Loads prepared scene and template files by name and checks the built objects, the order of their
// first hooks and what survives a change of scene. A load request only takes effect as a frame
// ends, so the tests run frames between asking and looking. SceneProbe holds the values read from
// files and writes its wake and start calls to the shared journal; Keeper lives on objects that
// persist and shows whether delayed calls and coroutines carry on. Asynchronous loads are followed
// through their operation object, whose flags and progress the later tests read.
enum class Mode { Idle, Chase };

class SceneProbe : public Component {
 public:
  static void describe(TypeBuilder<SceneProbe>& b) {
    b.name("SceneProbe")
        .field("count", &SceneProbe::count)
        .field("speed", &SceneProbe::speed)
        .field("flag", &SceneProbe::flag)
        .field("label", &SceneProbe::label)
        .field("offset", &SceneProbe::offset)
        .field("tint", &SceneProbe::tint)
        .field("mode", &SceneProbe::mode, {"Idle", "Chase"})
        .field("target", &SceneProbe::target)
        .field("peer", &SceneProbe::peer)
        .field("numbers", &SceneProbe::numbers)
        .field("list", &SceneProbe::list)
        .field("prefab", &SceneProbe::prefab)
        .message("Ping", &SceneProbe::Ping);
  }
  int count = 1;
  float speed = 0;
  bool flag = false;
  std::string label = "default";
  Vec3 offset;
  Color tint;
  Mode mode = Mode::Idle;
  ObjectRef target;
  Ref<SceneProbe> peer;
  std::vector<int> numbers;
  std::vector<ObjectRef> list;
  ObjectRef prefab;
  int pings = 0;

  void Awake() override {
    // Every object of the scene is built before the first wake.
    journal().push_back(gameObject().name() + ".Awake sees B=" + (Engine::current().find("B") ? "yes" : "no"));
  }
  void Start() override { journal().push_back(gameObject().name() + ".Start"); }
  void Ping() { ++pings; }
};

class Keeper : public Component {
 public:
  // invoke() finds Tick by this registered name, so the string must match the one the tests pass.
  static void describe(TypeBuilder<Keeper>& b) { b.name("Keeper").message("Tick", &Keeper::Tick); }
  int ticks = 0;
  bool resumed = false;
  void Tick() { ++ticks; }
  // The operation is taken by value, so the coroutine's own frame shares ownership of it while
  // suspended, even if the caller drops its pointer.
  Task After(std::shared_ptr<AsyncOperation> op) {
    co_await WaitForAsync{op};
    resumed = true;
  }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ComponentRegistry::instance().add<SceneProbe>();
    // The order matters: a scene's index is its place in this list, so "first" is 0. "missing" is
    // listed on purpose without a file.
    engine.scenes().setRegistry({"first", "second", "broken", "missing"});
  }
  // One frame is enough for a plain load to activate and for its objects to wake, but not for them
  // to start.
  void load(const std::string& name) {
    engine.scenes().loadScene(name);
    frame();
  }
};

TEST_F(SceneTest, FieldsOfEveryKindAndReferencesAreFilled) {
  load("first");
  GameObject* a = engine.find("A");
  ASSERT_NE(a, nullptr);
  auto* p = a->getComponent<SceneProbe>();
  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->offset, (Vec3{1, 0, -1}));
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->mode, Mode::Chase);
  GameObject* b = engine.find("B");
  EXPECT_EQ(p->target.get(), b);
  EXPECT_EQ(p->peer.get(), b->getComponent<SceneProbe>());
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
  // An empty entry keeps its slot, so the list still has three elements and the others do not
  // shift.
  ASSERT_EQ(p->list.size(), 3u);
  EXPECT_TRUE(p->list[2] == nullptr);
  ASSERT_TRUE(p->prefab);
  EXPECT_TRUE(p->prefab->isDormant()) << "a template never wakes";
  EXPECT_EQ(b->transform().parent(), &a->transform());
  EXPECT_EQ(b->layer(), 8);
  EXPECT_EQ(b->tag(), "Enemy");
  EXPECT_EQ(b->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(engine.scenes().activeName(), "first");
  EXPECT_NE(engine.scenes().activeSettings().find("exp2"), std::string::npos);
  EXPECT_EQ(engine.scenes().loadTemplate("crate")->getComponent<SceneProbe>()->count, 1) << "omitted fields keep defaults";
}

TEST_F(SceneTest, AllWakesPrecedeAnyStartAndInactiveObjectsWait) {
  load("first");
  // The list is compared whole, so it also proves that Sleeper, which is inactive, has not woken
  // and that no start has run yet.
  std::vector<std::string> expected{"A.Awake sees B=yes", "B.Awake sees B=yes", "CrateInstance.Awake sees B=yes"};
  EXPECT_EQ(journal(), expected) << "starts come next frame, after every wake";
  frame();
  EXPECT_EQ(count("A.Start"), 1);
  EXPECT_EQ(count("Sleeper.Start"), 0);
}

TEST_F(SceneTest, TemplateInstancesAndCopiesPointIntoTheirOwnTree) {
  load("first");
  GameObject* instance = engine.find("CrateInstance");
  ASSERT_NE(instance, nullptr);
  auto* probe = instance->getComponent<SceneProbe>();
  EXPECT_EQ(probe->label, "crate");
  // The template's reference to its own Lid must be redirected to the Lid of this instance, not
  // left pointing into the dormant template.
  EXPECT_EQ(probe->target.get(), instance->transform().find("Lid")->gameObject().ref().get());

  GameObject* crate = engine.scenes().loadTemplate("crate");
  InstantiateOptions options;
  options.position = Vec3{5, 0, 0};
  options.startInactive = true;
  GameObject* copy = engine.instantiate(*crate, options);
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(copy->transform().getChild(0)->gameObject().name(), "Lid");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->getComponent<SceneProbe>()->target.get(), &copy->transform().getChild(0)->gameObject());
  EXPECT_EQ(count("Crate(Clone).Awake sees B=yes"), 0) << "an inactive copy gets no hooks";
  // Activation wakes the copy at once: the count is read again with no frame in between.
  copy->setActive(true);
  EXPECT_EQ(count("Crate(Clone).Awake sees B=yes"), 1);

  // A copy of a live object keeps references that point outside the copied tree.
  GameObject* a = engine.find("A");
  GameObject* b = engine.find("B");
  // B was loaded as a child of A. Left there, it would be copied along with A and the reference
  // would be redirected to the new B; detached, it lies outside the copied tree and must be kept.
  b->transform().setParent(nullptr);
  GameObject* aCopy = engine.instantiate(*a);
  EXPECT_EQ(aCopy->getComponent<SceneProbe>()->target.get(), b);
}

TEST_F(SceneTest, LoadRunsAtFrameEndAndTheLastRequestWins) {
  load("first");
  ObjectRef a = engine.find("A");
  // Asks for the scene that is already active, then for another in the same frame. Had the first
  // request won, "first" would still be active below.
  engine.scenes().loadScene("first");
  engine.scenes().loadScene("SECOND");  // ASCII case ignored
  EXPECT_TRUE(a) << "the caller's code runs on; nothing changes before the frame ends";
  EXPECT_EQ(engine.scenes().activeName(), "first");
  frame();
  EXPECT_TRUE(a == nullptr) << "handles into the old scene read empty";
  EXPECT_EQ(engine.scenes().activeName(), "second");
  EXPECT_NE(engine.find("Only"), nullptr);
}

// The first two requests fail against the registry, by name and by an index past its four entries.
// The third passes it and fails only when the file is read. In all three cases the running scene
// must stay.
TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
  load("second");
  LogCapture logs;
  engine.scenes().loadScene("../etc/passwd");
  engine.scenes().loadScene(17);
  engine.scenes().loadScene("missing");  // registered, but no file
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "second");
  EXPECT_NE(engine.find("Only"), nullptr);
  EXPECT_TRUE(logs.contains("no scene named '../etc/passwd'"));
  EXPECT_TRUE(logs.contains("could not be read"));
}

TEST_F(SceneTest, LoadErrorsAreReportedTogetherWithFileAndObject) {
  LogCapture logs;
  load("broken");
  for (const char* part : {"(id 2): unknown key 'colour'", "object 'Bad' (id 2): unknown component type 'NoSuchType'",
                           "SceneProbe.count: expected an integer", "SceneProbe: unknown field 'nosuch'",
                           "'Flee' is not one of [Idle, Chase]", "ref 99 is not an id"}) {
    EXPECT_TRUE(logs.contains(part)) << part;
  }
  EXPECT_TRUE(logs.contains("broken.json"));
  EXPECT_EQ(engine.find("Good")->getComponent<SceneProbe>()->count, 3) << "what is valid is still built";
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsWithTheirCallsAndSequences) {
  load("first");
  GameObject* keeperObject = engine.createObject("Keeper");
  GameObject* child = engine.createObject("KeeperChild");
  engine.dontDestroyOnLoad(keeperObject);
  // Attached after the parent was marked, so persistence has to follow the tree at load time
  // rather than a mark set on each object beforehand.
  child->transform().setParent(&keeperObject->transform());  // later children persist too
  auto* keeper = keeperObject->addComponent<Keeper>();
  keeper->invoke("Tick", 0.05f);
  // The counterpart to the keeper: the same delayed call on an object of the old scene, which must
  // be gone after the load.
  auto* loser = engine.find("A")->addComponent<Keeper>();
  Ref<Keeper> loserRef = loser;
  loser->invoke("Tick", 0.05f);

  auto op = engine.scenes().loadSceneAsync("second");
  keeper->startCoroutine(keeper->After(op));
  // An asynchronous load needs two frames here: after the first it has made progress but is not
  // done, after the second the new scene is active.
  frame();
  EXPECT_FALSE(op->isDone);
  EXPECT_GT(op->progress, 0.0f);
  EXPECT_EQ(engine.scenes().activeName(), "first") << "the old scene runs while the load is in flight";
  frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(engine.scenes().activeName(), "second");
  EXPECT_TRUE(loserRef == nullptr);
  frame(3);
  EXPECT_TRUE(keeper->resumed);
  // Exactly one tick: the pending call survived the change of scene and was neither lost nor run
  // twice.
  EXPECT_EQ(keeper->ticks, 1);
  EXPECT_NE(engine.find("KeeperChild"), nullptr);
}

// A later request replaces an asynchronous load at any point before it
// activates; the replaced one reads done and cancelled, so nothing waits on it
// for ever, and only the later scene activates.
TEST_F(SceneTest, ReplacedAsyncLoadEndsCancelled) {
  // An asynchronous load activates in its second frame, so 0 and 1 frames cover both points at
  // which a newer request can still replace it.
  struct Case {
    const char* name;
    int framesBefore;  // frames the first load runs before the newer request
    bool newerIsAsync;
  };
  for (const Case& c : {Case{"same frame, then a plain load", 0, false}, Case{"same frame, then another async", 0, true},
                        Case{"in flight, then a plain load", 1, false}, Case{"in flight, then another async", 1, true}}) {
    SCOPED_TRACE(c.name);
    load("first");
    GameObject* keeperObject = engine.createObject("Waiter");
    engine.dontDestroyOnLoad(keeperObject);
    auto* waiter = keeperObject->addComponent<Keeper>();
    auto first = engine.scenes().loadSceneAsync("second");
    waiter->startCoroutine(waiter->After(first));
    frame(c.framesBefore);
    ASSERT_FALSE(first->isDone);
    // Saved before the newer request, because cancelling must leave progress where it stopped
    // instead of setting it to 0 or 1.
    const float progress = first->progress;
    std::shared_ptr<AsyncOperation> newer;
    if (c.newerIsAsync)
      newer = engine.scenes().loadSceneAsync("first");
    else
      engine.scenes().loadScene("first");
    // Read with no frame in between: the replaced operation ends inside the newer request itself.
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(first->cancelled);
    EXPECT_FLOAT_EQ(first->progress, progress) << "progress never goes back";
    // Three frames leave room for a newer asynchronous load, which takes two, and for the waiting
    // coroutine to resume.
    frame(3);
    EXPECT_TRUE(waiter->resumed) << "a sequence waiting on the replaced load goes on";
    EXPECT_EQ(engine.scenes().activeName(), "first");
    EXPECT_EQ(engine.find("Only"), nullptr) << "the replaced scene never activated";
    if (newer) {
      EXPECT_TRUE(newer->isDone);
      EXPECT_FALSE(newer->cancelled);
    }
    // This object outlives scene loads, so it must be destroyed by hand or it would still be there
    // in the next case.
    engine.destroy(keeperObject);
    frame();
  }
}

TEST_F(SceneTest, ReloadReplacesTheActiveScene) {
  load("first");
  // The reloaded scene has an A as well, so only the emptied old handle shows that the objects
  // were really replaced.
  ObjectRef old = engine.find("A");
  engine.scenes().reload();
  frame();
  EXPECT_TRUE(old == nullptr);
  EXPECT_NE(engine.find("A"), nullptr);
  EXPECT_EQ(engine.scenes().activeIndex(), 0);
}

}  // namespace
}  // namespace zuvo::test
