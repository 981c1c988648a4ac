// What sets each kind of prop off, as one table of contacts (who touched it,
// on which layer, how fast) against every kind; and props that go off once
// when two contacts arrive together.
#include <functional>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/physics/sphere_collider.h"
#include "prop_test_support.h"
#include "stage/breakable.h"
#include "stage/car_exploder.h"
#include "stage/explodable.h"
#include "stage/pleksi_cs.h"
#include "stage/set_fire_on_collision_cs.h"
#include "stage/spawn_on_collision_cs.h"
#include "stage/truck_exploder.h"

namespace zuvo::test {
namespace {

// Crosses a table of contacts with a table of prop kinds: makeProp builds a fresh prop and returns
// a check, and the loop hands the prop a contact and compares the check with the expected flag.
// Kinds that spawn something share one "Boom" template and their checks want exactly one copy, so
// leftovers are cleared between cases. The score runs on through the round, so it is compared with
// a value taken beforehand. Later tests send two contacts with no frame between them, and the last
// gets its contacts from real physics steps.
struct Touch {
  const char* what;
  const char* tag;
  int layer;
  float speed;
};

// The contacts every kind is tried with.
const std::vector<Touch> kTouches = {
    {"the player, standing", "Player", 0, 0},      {"a pursuer creeping", "Enemy", 0, 0.05f},
    {"a pursuer", "Enemy", 0, 1},                   {"a prop bumping slowly", "Untagged", 0, 3},
    {"a prop flying in", "Untagged", 0, 20},        {"the ground, fast", "Ground", 8, 20},
    {"a wreck, fast", "Score", 11, 20},
};

// fires is read with the touch's index and no bounds check, so a new entry in kTouches needs a new
// flag in every row of kKinds.
struct Kind {
  // Must be a name makeProp compares with; any other falls through to the truck exploder.
  const char* name;
  // Whether each of kTouches sets it off, in order.
  std::vector<bool> fires;
};

// Player, creeping pursuer, pursuer, slow prop, fast prop, ground, wreck.
const std::vector<Kind> kKinds = {
    {"breakable", {true, true, true, false, false, false, false}},
    {"explodable", {true, false, true, false, false, false, false}},
    {"glass", {true, true, true, true, true, false, false}},
    {"spawn on hit", {true, true, true, false, true, true, true}},
    {"fire", {true, true, true, false, true, true, true}},
    {"car exploder", {true, true, true, true, true, false, false}},
    {"truck exploder", {true, true, true, true, true, false, false}},
};

class PropHitRules : public PropTest {
 protected:
  void SetUp() override {
    PropTest::SetUp();
    boom = makeTemplate("Boom");
    // makeProp gives Breakable no prefab of its own; the Boom it leaves comes from here.
    gm->exploPrefab = boom;
  }
  GameObject* boom = nullptr;

  // A fresh prop of the kind, and a check of whether it went off.
  std::function<bool()> makeProp(const std::string& kind, GameObject*& prop) {
    prop = engine.createObject(kind);
    prop->addComponent<BoxCollider>();
    const int scoreBefore = gm->score;
    if (kind == "breakable") {
      prop->addComponent<Breakable>();
      return [=, this] { return !prop->activeSelf() && copiesOf("Boom") == 1; };
    }
    if (kind == "explodable") {
      prop->addComponent<Explodable>()->exploPrefab = boom;
      // Destruction is deferred, so right after the contact the prop is only marked as doomed. The
      // one point is the default value, which the gas test below raises to 3.
      return [=, this] { return prop->isDoomed() && gm->score == scoreBefore + 1 && copiesOf("Boom") == 1; };
    }
    if (kind == "glass") {
      PleksiCS* glass = prop->addComponent<PleksiCS>();
      // No frame runs before this check, so the collider must be gone within the contact call
      // itself.
      return [=] { return glass->shattered && prop->getComponent<Collider>() == nullptr; };
    }
    if (kind == "spawn on hit") {
      prop->addComponent<SpawnOnCollisionCS>()->spawnablePrefab = boom;
      return [=, this] { return copiesOf("Boom") == 1; };
    }
    if (kind == "fire") {
      prop->addComponent<SetFireOnCollisionCS>()->firePrefab = boom;
      return [=, this] { return copiesOf("Boom") == 1; };
    }
    // The body goes on before the exploder, which holds it kinematic on waking; the car's check
    // looks for it being let go.
    prop->addComponent<Rigidbody>();
    if (kind == "car exploder") {
      CarExploder* car = prop->addComponent<CarExploder>();
      return [=] { return car->bump && !prop->getComponent<Rigidbody>()->isKinematic(); };
    }
    TruckExploder* truck = prop->addComponent<TruckExploder>();
    // liekit stays unset here, so a truck without flames must still go off.
    truck->rajahdys = boom;
    return [=, this] { return truck->bump && copiesOf("Boom") == 1; };
  }
};

TEST_F(PropHitRules, EachKindGoesOffOnlyForItsOwnContacts) {
  for (const Kind& kind : kKinds) {
    for (size_t i = 0; i < kTouches.size(); ++i) {
      const Touch& t = kTouches[i];
      SCOPED_TRACE(std::string(kind.name) + " touched by " + t.what);
      GameObject* prop = nullptr;
      const std::function<bool()> wentOff = makeProp(kind.name, prop);
      // For explodable, i = 1 is an Enemy at 0.05 that must leave it alone and i = 2 an Enemy at 1
      // that must set it off, so the limit for pursuers lies between the two.
      const Collision c = contact(toucher(t.tag, t.layer), t.speed);
      // Lookups for components the prop lacks give null and are skipped. The truck exploder has no
      // entry of its own: its row can hold only if the lookup for CarExploder finds it too, as the
      // one for Collider finds a BoxCollider.
      for (Component* receiver : std::vector<Component*>{prop->getComponent<Breakable>(), prop->getComponent<Explodable>(),
                                                         prop->getComponent<PleksiCS>(), prop->getComponent<SpawnOnCollisionCS>(),
                                                         prop->getComponent<SetFireOnCollisionCS>(), prop->getComponent<CarExploder>()})
        if (receiver) receiver->OnCollisionEnter(c);
      EXPECT_EQ(wentOff(), kind.fires[i]);
      engine.destroy(prop);
      // A copy left behind would make the next check count one too many; the frame then completes
      // both removals.
      if (GameObject* left = copyOf("Boom")) engine.destroy(left);
      frame();
    }
  }
}

// Two contacts in the same step (the player and a pursuer, or two collider
// pairs of one car) reach the prop before anything is flushed.
TEST_F(PropHitRules, TwoContactsInOneStepSetAPropOffOnce) {
  GameObject* player = toucher("Player");
  GameObject* police = toucher("Enemy");

  Explodable* gas = engine.createObject("Gas")->addComponent<Explodable>();
  gas->exploPrefab = boom;
  gas->value = 3;
  const int before = gm->score;
  gas->OnCollisionEnter(contact(player, 0));
  gas->OnCollisionEnter(contact(police, 4));
  EXPECT_EQ(gm->score, before + 3) << "scored once";
  EXPECT_EQ(copiesOf("Boom"), 1) << "one explosion";
  frame();
  // Clears the gas explosion so that the trolley's count starts from none.
  engine.destroy(copyOf("Boom"));

  Breakable* trolley = engine.createObject("Trolley")->addComponent<Breakable>();
  trolley->OnCollisionEnter(contact(player, 0));
  trolley->OnCollisionEnter(contact(police, 4));
  EXPECT_EQ(copiesOf("Boom"), 1);

  GameObject* pane = engine.createObject("Pane");
  pane->addComponent<BoxCollider>();
  PleksiCS* glass = pane->addComponent<PleksiCS>();
  GameObject* shard = engine.createObject("Shard");
  shard->transform().setParent(&pane->transform());
  // The shard starts without a body, so the number of bodies on it tells how often the glass
  // shattered.
  glass->sirpaleet = {shard};
  glass->OnCollisionEnter(contact(player, 0));
  glass->OnCollisionEnter(contact(police, 4));
  frame(3);
  EXPECT_EQ(shard->getComponents<Rigidbody>().size(), 1u) << "one body from one shatter";
}

TEST_F(PropHitRules, AVendingMachineLetsItsCansOutOnceAboveItselfUnrotated) {
  GameObject* machine = engine.createObject("Vending_Machine");
  machine->transform().setPositionAndRotation({3, 0, 7}, Euler(0, 70, 0));
  SpawnOnCollisionCS* spawner = machine->addComponent<SpawnOnCollisionCS>();
  spawner->spawnablePrefab = boom;
  spawner->heightOffset = 1.5f;
  spawner->OnCollisionEnter(contact(toucher("Player"), 0));
  spawner->OnCollisionEnter(contact(toucher("Enemy"), 9));
  ASSERT_EQ(copiesOf("Boom"), 1) << "once";
  EXPECT_EQ(copyOf("Boom")->transform().position(), (Vec3{3, 1.5f, 7}));
  EXPECT_EQ(copyOf("Boom")->transform().rotation(), Quat::identity());
  // The frame in between shows that the spawner remembers across frames, not merely within one
  // step.
  frame();
  spawner->OnCollisionEnter(contact(toucher("Player"), 0));
  EXPECT_EQ(copiesOf("Boom"), 1) << "and never again";
}

// The same through the physics world: a player's car and a pursuer land on a
// gas cylinder in the same step.
TEST_F(PropHitRules, TwoCarsLandingOnAGasCylinderTogetherScoreItOnce) {
  GameObject* gas = engine.createObject("Gas");
  // The crates' inner edges are at x = 0.35 either side and their undersides at y = 0.65. The
  // sphere is about 0.36 high there, leaving 0.29 m to fall: five steps at 3 m/s and 0.02 s a
  // step, within the ten run below. The mirrored offsets bring both down in the same step.
  gas->addComponent<SphereCollider>()->setRadius(0.5f);
  gas->addComponent<Explodable>()->exploPrefab = boom;
  for (auto [tag, x] : {std::pair{"Player", -0.6f}, std::pair{"Enemy", 0.6f}}) {
    GameObject* car = crate(std::string(tag) + "_car", {x, 0.9f, 0});
    car->setTag(tag);
    car->getComponent<Rigidbody>()->setVelocity({0, -3, 0});
  }
  const ObjectRef gasLeft = gas;
  const int before = gm->score;
  steps(10);
  EXPECT_FALSE(gasLeft) << "blown up";
  EXPECT_EQ(gm->score, before + 1);
  EXPECT_EQ(copiesOf("Boom"), 1);
}

}  // namespace
}  // namespace zuvo::test
