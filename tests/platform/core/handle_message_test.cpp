// Generation-checked handles and by-name messages.
#include "core_test_support.h"

namespace zuvo::test {
namespace {

// Checks that handles stop resolving once their target is gone and that messages sent by name
// reach the right handlers. Receiver and Second register handlers by name, and these write to the
// shared journal(), which the tests clear before a send and compare afterwards. Destruction has
// two stages: a doomed object drops out of lookups at once, but its handles resolve until the
// flush in the next frame. Messages pass through the target's components in order, and the active
// state of the target is what stops them, not the enabled state of a component.
class Receiver : public Component {
 public:
  static void describe(TypeBuilder<Receiver>& b) {
    b.name("Receiver")
        .message("Kill", &Receiver::Kill)
        .message("GotHit", &Receiver::GotHit)
        .message("Delay", &Receiver::Delay)
        .message("Named", &Receiver::Named)
        .message("Who", &Receiver::Who)
        .message("Hide", &Receiver::Hide)
        .message("Echo", &Receiver::Echo);
  }
  void Kill() { journal().push_back("Kill"); }
  void GotHit(int damage) { journal().push_back("GotHit " + std::to_string(damage)); }
  // std::to_string gives six decimals, so 0.15f becomes "0.150000" and the first four characters
  // leave "0.15".
  void Delay(float s) { journal().push_back("Delay " + std::to_string(s).substr(0, 4)); }
  void Named(const std::string& s) { journal().push_back("Named " + s); }
  void Who(GameObject* o) { journal().push_back(std::string("Who ") + (o ? o->name() : "null")); }
  void Hide() {
    journal().push_back("Hide");
    // Deactivates the target in the middle of a delivery, so that a test can see whether later
    // components are still called.
    gameObject().setActive(false);
  }
  // Sends the same message to its own object, so it recurses until the engine's nesting limit
  // stops it.
  void Echo() { gameObject().sendMessage("Echo"); }
};

class Second : public Component {
 public:
  static void describe(TypeBuilder<Second>& b) { b.name("Second").message("Kill", &Second::Kill).message("Hide", &Second::Hide); }
  void Kill() { journal().push_back("Second.Kill"); }
  void Hide() { journal().push_back("Second.Hide"); }
};

TEST_F(EngineTest, HandlesResolveUntilTheFlushThenReadEmpty) {
  GameObject* o = engine.createObject("A");
  auto* r = o->addComponent<Receiver>();
  ObjectRef obj = o;
  Ref<Receiver> comp = r;
  // Built from the slot of a Receiver, so the slot itself is live and only the type check can make
  // this handle read empty.
  Ref<Second> wrongType(r->slot());
  EXPECT_TRUE(obj && comp);
  EXPECT_FALSE(wrongType) << "a handle only resolves to its own type";

  engine.destroy(o);
  EXPECT_TRUE(obj && obj->isDoomed()) << "doomed objects still resolve until the flush";
  EXPECT_EQ(engine.find("A"), nullptr) << "but leave lookups at once";
  frame();
  EXPECT_TRUE(obj == nullptr);
  EXPECT_TRUE(comp == nullptr);

  // The freed slot is reused; the old handles must not see the newcomer.
  GameObject* b = engine.createObject("B");
  // The newcomer carries the same component type, so a type check alone could not tell it from the
  // old Receiver.
  b->addComponent<Receiver>();
  // Proves that the index really is reused; without that, the two checks below would say nothing
  // about generations.
  EXPECT_EQ(b->slot().index, obj.id().index);
  EXPECT_TRUE(obj == nullptr);
  EXPECT_TRUE(comp == nullptr);
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
  GameObject* o = engine.createObject("A");
  Ref<Receiver> comp = o->addComponent<Receiver>();
  engine.destroy(comp.get());
  // Like a doomed object, a doomed component leaves lookups before the flush; its handle is
  // checked after the frame.
  EXPECT_EQ(o->getComponent<Receiver>(), nullptr);
  frame();
  EXPECT_TRUE(comp == nullptr);
  EXPECT_NE(ObjectRef(o).get(), nullptr);
  EXPECT_TRUE(o->components().empty());
}

TEST_F(EngineTest, MessageArgumentRules) {
  struct Case {
    const char* name;
    MessageArg arg;
    // The exact journal after the send; an empty list means that no handler ran.
    std::vector<std::string> expected;
    bool logged;
  };
  GameObject* target = engine.createObject("T");
  target->addComponent<Receiver>();
  const Case cases[] = {
      {"Kill", MessageArg{}, {"Kill"}, false},
      {"Kill", MessageArg{0.15f}, {"Kill"}, false},  // parameterless handlers drop the argument
      {"GotHit", MessageArg{3}, {"GotHit 3"}, false},
      {"GotHit", MessageArg{}, {}, true},            // missing argument: skipped, logged
      {"GotHit", MessageArg{2.5f}, {}, true},        // mistyped argument: skipped, logged
      {"Delay", MessageArg{0.15f}, {"Delay 0.15"}, false},
      {"Named", MessageArg{std::string("x")}, {"Named x"}, false},
      {"Who", MessageArg{ObjectRef(target)}, {"Who T"}, false},
      {"Who", MessageArg{ObjectRef()}, {"Who null"}, false},
      {"Nobody", MessageArg{}, {}, false},
  };
  for (const Case& c : cases) {
    journal().clear();
    // Made anew for each case, so that a line logged by one row cannot count for the next.
    LogCapture logs;
    target->sendMessage(c.name, c.arg);
    EXPECT_EQ(journal(), c.expected) << c.name;
    EXPECT_EQ(!logs.lines.empty(), c.logged) << c.name;
  }
}

TEST_F(EngineTest, MessageDeliveryRules) {
  GameObject* target = engine.createObject("T");
  target->addComponent<Receiver>();
  // Added after Receiver, so it comes second in each delivery below.
  target->addComponent<Second>();

  journal().clear();
  target->sendMessage("Kill");
  EXPECT_EQ(journal(), (std::vector<std::string>{"Kill", "Second.Kill"})) << "every component that answers";

  {
    LogCapture logs;
    // The "Nobody" row of the argument test logs nothing; the RequireReceiver option is what turns
    // a missing handler into a log line.
    target->sendMessage("Nobody", {}, SendOptions::RequireReceiver);
    EXPECT_TRUE(logs.contains("no receiver")) << "a required receiver only logs";
  }

  journal().clear();
  target->getComponent<Receiver>()->setEnabled(false);
  target->sendMessage("Kill");
  EXPECT_EQ(journal().size(), 2u) << "disabled components still get messages";

  journal().clear();
  // Receiver is still disabled here, yet its Hide runs and deactivates the target before Second
  // gets its turn.
  target->sendMessage("Hide");
  EXPECT_EQ(journal(), (std::vector<std::string>{"Hide"})) << "delivery stops once a handler deactivates the target";
  target->sendMessage("Kill");
  // The one entry is still "Hide" from the send before.
  EXPECT_EQ(journal().size(), 1u) << "inactive targets get nothing";

  // Needed for the next check: an inactive target would never receive Echo, and no nesting would
  // build up.
  target->setActive(true);
  LogCapture logs;
  target->sendMessage("Echo");
  EXPECT_TRUE(logs.contains("nested deeper than 32"));
}

TEST_F(EngineTest, BroadcastAndUpwards) {
  GameObject* root = engine.createObject("R");
  GameObject* mid = engine.createObject("M");
  GameObject* leaf = engine.createObject("L");
  mid->transform().setParent(&root->transform());
  leaf->transform().setParent(&mid->transform());
  for (GameObject* o : {root, mid, leaf}) o->addComponent<Receiver>();
  journal().clear();
  root->broadcastMessage("Named", std::string("down"));
  EXPECT_EQ(journal().size(), 3u);
  journal().clear();
  leaf->sendMessageUpwards("Named", std::string("up"));
  EXPECT_EQ(journal().size(), 3u);
  journal().clear();
  // Leaf keeps its place below mid, so this cuts off both and leaves root as the one receiver.
  mid->setActive(false);
  root->broadcastMessage("Named", std::string("down"));
  EXPECT_EQ(journal().size(), 1u) << "inactive branches are skipped";
}

TEST_F(EngineTest, LookupsSeeOnlyLiveActiveObjectsInCreationOrder) {
  GameObject* a = engine.createObject("Twin");
  GameObject* b = engine.createObject("Twin");
  a->setTag("Enemy");
  b->setTag("Enemy");
  b->addComponent<Receiver>();
  EXPECT_EQ(engine.find("Twin"), a);
  EXPECT_EQ(engine.findGameObjectsWithTag("Enemy").size(), 2u);
  a->setActive(false);
  // The search passes over the inactive first twin and goes on to the next object of that name.
  EXPECT_EQ(engine.find("Twin"), b);
  EXPECT_EQ(engine.findWithTag("enemy"), nullptr) << "tags compare exactly";
  EXPECT_EQ(engine.findObjectOfType<Receiver>(), b->getComponent<Receiver>());
  engine.destroy(b);
  // Checked without a frame in between, so lookups by type also drop a doomed object's components
  // at once.
  EXPECT_EQ(engine.findObjectOfType<Receiver>(), nullptr);
  LogCapture logs;
  a->setTag("NoSuchTag");
  // A refused tag leaves the old one in place instead of clearing it.
  EXPECT_EQ(a->tag(), "Enemy");
  EXPECT_TRUE(logs.contains("not defined"));
}

}  // namespace
}  // namespace zuvo::test
