// A live object attached under a parent that is being destroyed goes with it:
// doomed at once, its disable and destroy hooks run, no more steps or updates,
// and nothing of it is left in physics.
#include <string>

#include "platform/physics/physics_engine_test.h"

namespace zuvo::test {
namespace {

// Parameterised runs hang a live physics box under a parent at three points of the parent's
// destruction. A Reparenter does the attaching from its own Update or from one of the parent's
// hooks, while a Recorder on the child writes hook calls to the shared journal, which the test
// counts. A warm-up frame has to come first, so that the child has a body to lose. The last test
// needs no physics and reads the doomed flag between frames.
enum class When { AfterDestroyInUpdate, InParentsOnDisable, InParentsOnDestroy };

// Moves `child` under `parent` at the chosen moment; the parent's own hooks
// are where the doomed parent is (`this` object).
class Reparenter : public Component {
 public:
  When when = When::AfterDestroyInUpdate;
  bool armed = false;
  ObjectRef parent, child;
  void Update() override {
    // Until armed, the warm-up frame leaves the parent alone; the hook cases never take this path.
    if (when != When::AfterDestroyInUpdate || !armed) return;
    gameObject().engine().destroy(parent.get());
    attach();
  }
  void OnDisable() override {
    if (when == When::InParentsOnDisable) attach();
  }
  void OnDestroy() override {
    if (when == When::InParentsOnDestroy) attach();
  }
  void attach() {
    // A parent already passed to destroy() must still be reachable through its ref here. If it
    // read empty, nothing would be attached and the child would outlive it.
    if (GameObject* c = child.get(); c && parent.get()) c->transform().setParent(&parent.get()->transform());
  }
};

struct AdoptionCase {
  const char* name;
  When when;
};

void PrintTo(const AdoptionCase& c, std::ostream* os) { *os << c.name; }

class DestroyTree : public PhysicsEngineTest, public ::testing::WithParamInterface<AdoptionCase> {};

TEST_P(DestroyTree, ChildAttachedUnderADoomedParentIsDestroyedWithIt) {
  const When when = GetParam().when;
  GameObject* parent = engine.createObject("Parent");
  GameObject* child = box("Child", {0, 5, 0});
  child->addComponent<Recorder>();
  // In the Update case the component sits on an object that survives; for the hook cases it must
  // sit on the parent, whose own hooks are the moment under test.
  GameObject* driver = when == When::AfterDestroyInUpdate ? engine.createObject("Driver") : parent;
  auto* reparenter = driver->addComponent<Reparenter>();
  reparenter->when = when;
  reparenter->parent = parent;
  reparenter->child = child;
  ObjectRef childRef = child;
  frame();  // wakes, starts, first steps
  ASSERT_EQ(module->bodyCount(), 1u);

  if (when == When::AfterDestroyInUpdate)
    reparenter->armed = true;
  else
    engine.destroy(parent);
  // Cleared after destroy(), so the counts of 1 below hold only if the child's hooks run inside
  // the next frame.
  journal().clear();
  frame();
  EXPECT_TRUE(childRef == nullptr) << "the child is freed with its new parent";
  EXPECT_EQ(module->bodyCount(), 0u) << "no physics record outlives the child";
  EXPECT_EQ(module->colliderCount(), 0u);
  EXPECT_EQ(count("Child.OnDisable"), 1);
  EXPECT_EQ(count("Child.OnDestroy"), 1);
  journal().clear();
  frame(5);
  EXPECT_EQ(count("Child.FixedUpdate") + count("Child.Update"), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, DestroyTree,
                         ::testing::Values(AdoptionCase{"AfterDestroyInUpdate", When::AfterDestroyInUpdate},
                                           AdoptionCase{"InParentsOnDisable", When::InParentsOnDisable},
                                           AdoptionCase{"InParentsOnDestroy", When::InParentsOnDestroy}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ChildAttachedUnderADoomedParentReadsDoomedAtOnce) {
  GameObject* parent = engine.createObject("Parent");
  GameObject* child = engine.createObject("Child");
  child->addComponent<Recorder>();
  frame();
  engine.destroy(parent);
  journal().clear();
  child->transform().setParent(&parent->transform());
  EXPECT_TRUE(child->isDoomed());
  EXPECT_EQ(engine.find("Child"), nullptr) << "a doomed object leaves lookups at once";
  // Leaving the doomed parent must not rescue the child: its destroy hook still runs in the next
  // frame.
  child->transform().setParent(nullptr);
  EXPECT_TRUE(child->isDoomed()) << "a doomed object stays doomed when moved out again";
  frame();
  EXPECT_EQ(count("Child.OnDestroy"), 1);
}

}  // namespace
}  // namespace zuvo::test
