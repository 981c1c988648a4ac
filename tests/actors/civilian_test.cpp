// Bystanders: straight-line walkers and cars (CivilianAI), the spawner that
// makes them, the pooled placement (SpawnSystem), the waypoint hand-over to
// civilian drivers, and what happens when the player's car runs one down.
#include <algorithm>
#include <cmath>
#include <string>

#include "actors/civilian_ai.h"
#include "actors/pursuit_test_support.h"
#include "actors/spawn_system.h"
#include "actors/spawner_civilian.h"
#include "platform/core/my_debug.h"
#include "platform/physics/collision.h"
#include "pooling/civilian_pooler.h"
#include "vehicles/car_control.h"
#include "vehicles/npc.h"
#include "vehicles/npc_waypoint.h"

namespace zuvo::test {
namespace {

// Drives bystanders partly through real frames and partly by calling their handlers directly, so
// that each rule can be checked apart from the physics that would trigger it. The fixture sets
// round bounds of 100 units each way. Results are read from the manager's shared counters,
// currentCivilians and civilianscore, and from the objects' active state. Because a bystander is
// counted in only once it has started, tests run a frame after making one before they take a
// baseline.
class CivilianTest : public PursuitTest {
 protected:
  void SetUp() override {
    PursuitTest::SetUp();
    gm->Borders(100, -100, -100, 100);
  }
  GameObject* copyOf(const std::string& name, Vec3 at, float yaw = 0) {
    return spawn(name, at, yaw, [](GameObject&) {});
  }
  CivilianAI* walker(Vec3 at, float yaw = 0) {
    return copyOf("civilian_walker_0", at, yaw)->getComponent<CivilianAI>();
  }
  // Objects handed out are the total less those still available: 400 in the pool with 390
  // available means 10 busy.
  static int busy(const CivilianPooler& p) {
    return p.pooledObjects.howManyObjTotal() - p.pooledObjects.howManyObjAvailable();
  }
  // A hand-made contact with no contact point filled in. It lets a test call OnCollisionEnter
  // without waiting for two bodies to meet.
  static Collision contactWith(GameObject* other) {
    Collision c;
    c.gameObject = other;
    c.contactCount = 1;
    return c;
  }
  // The default place is straight ahead of a walker at the origin with yaw 0. The contact
  // direction test relies on this.
  GameObject* thing(const std::string& tag, int layer, Vec3 at = {0, 0, 3}) {
    GameObject* o = engine.createObject("Thing");
    o->setTag(tag);
    o->setLayer(layer);
    o->transform().setPosition(at);
    return o;
  }
};

TEST_F(CivilianTest, ABystanderLeavingTheBoundsIsRemovedInThatFrameAndCountedOff) {
  struct Case {
    const char* edge;
    Vec3 start;
    float yaw;
  };
  // Each start lies 0.1 units inside its edge and faces outward, so a few steps are enough to
  // cross it.
  for (const Case c : {Case{"top", {0, 0, 99.9f}, 0}, Case{"bottom", {0, 0, -99.9f}, 180},
                       Case{"left", {-99.9f, 0, 0}, 270}, Case{"right", {99.9f, 0, 0}, 90}}) {
    SCOPED_TRACE(c.edge);
    CivilianAI* w = walker(c.start, c.yaw);
    frame();  // started: counted in
    // Taken after the walker was counted in. Read before that frame, the baseline would be one too
    // low and the check for live - 1 would fail.
    const int live = gm->currentCivilians;
    for (int i = 0; i < 10 && w->gameObject().activeSelf(); ++i) frame();
    EXPECT_FALSE(w->gameObject().activeSelf()) << "walked out and was switched off";
    EXPECT_EQ(gm->currentCivilians, live - 1);
    EXPECT_EQ(gm->civilianscore, 0) << "leaving is no wreck";
  }
}

TEST_F(CivilianTest, OnlyContactsOffTheGroundAndWreckLayersWreckABystander) {
  struct Case {
    const char* what;
    std::string tag;
    int layer;
    bool wrecks;
  };
  const Case cases[] = {{"the ground", "Ground", 8, false},
                        {"a wreck", "Score", 11, false},
                        {"a wall", "Untagged", 0, true},
                        {"a police car", "Enemy", 0, true},
                        {"a gas bottle", "Explodable", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CivilianAI* w = walker({0, 0, 0});
    frame();
    const int live = gm->currentCivilians, tally = gm->civilianscore;
    GameObject* other = thing(c.tag, c.layer);
    w->OnCollisionEnter(contactWith(other));
    frame();
    EXPECT_EQ(w->romutettu, c.wrecks);
    EXPECT_EQ(gm->civilianscore, tally + (c.wrecks ? 1 : 0));
    EXPECT_EQ(gm->currentCivilians, live - (c.wrecks ? 1 : 0));
    EXPECT_EQ(other->activeSelf(), c.tag != "Explodable") << "an explodable prop blows up";
    if (c.wrecks) {
      // The walker is at the origin and the other object at z 3, so the unit direction between
      // them is (0, 0, 1).
      EXPECT_NEAR(w->cPoint.z, 1, 1e-4f) << "toward what it hit";
    }
    // Removes this walker so that the next case starts with the origin free.
    engine.destroy(&w->gameObject());
  }
}

TEST_F(CivilianTest, AWreckCountsOnceLiesSixAndAHalfSecondsAndIsThenSwitchedOff) {
  bakeFloor();
  CivilianAI* w = walker({0, 0.05f, 0});
  frame();
  const int live = gm->currentCivilians;
  w->Bump();
  frame();
  ASSERT_TRUE(w->romutettu);
  Rigidbody* body = w->rb.get();
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
  EXPECT_FLOAT_EQ(body->mass(), 50);
  // Later blasts and contacts change nothing: one wreck, one count.
  w->Bump();
  w->OnCollisionEnter(contactWith(thing("Untagged", 0)));
  frame();
  EXPECT_EQ(gm->civilianscore, 1);
  EXPECT_EQ(gm->currentCivilians, live - 1);
  EXPECT_TRUE(runUntil([&] { return !w->gameObject().activeSelf(); }, 7));
  // Together with the 7 s limit above, this brackets the lying time from both sides. A wreck
  // switched off early would fail here.
  EXPECT_GT(gm->time, 6.4f);
  EXPECT_EQ(gm->currentCivilians, live - 1) << "the switch-off does not count again";
}

TEST_F(CivilianTest, APooledBystanderReusedAfterAWreckWalksLikeAFreshOne) {
  bakeFloor();
  CivilianAI* w = walker({0, 0.05f, 0});
  // Saved before the wreck, because Bump clears the constraints and the authored value could not
  // be read from the body afterwards.
  const RigidbodyConstraints authored = w->rb->constraints();
  ASSERT_NE(authored, RigidbodyConstraints::None) << "the template freezes its turning";
  frame();
  w->Bump();
  for (int i = 0; i < 30; ++i) frame();
  w->gameObject().setActive(false);  // back in the pool
  // No frame runs between this call and the checks, so the reset has to happen during activation
  // itself and not in a later update.
  w->gameObject().setActive(true);
  EXPECT_FALSE(w->romutettu);
  EXPECT_FALSE(w->rb->useGravity());
  EXPECT_EQ(w->rb->constraints(), authored);
  EXPECT_FLOAT_EQ(w->rb->mass(), 600);
  const Vec3 before = w->transform().position();
  frame();
  EXPECT_GT(w->transform().position().z, before.z) << "walking on";
}

TEST_F(CivilianTest, TheSpawnerKeepsToItsLimitAndFacesEachBystanderToItsEndPoint) {
  GameObject* start = engine.createObject("Start");
  start->transform().setPosition({10, 0, 0});
  GameObject* end = engine.createObject("End");
  end->transform().setPosition({10, 0, -40});
  SpawnerCivilian* spawner = engine.createObject("Spawner")->addComponent<SpawnerCivilian>();
  spawner->vihu = {engine.scenes().loadTemplate("civilian_walker_0")};
  spawner->spawnPoints = {start};
  spawner->endPoints = {end};
  spawner->maxCivilians = 2;
  // The frame after each call lets the new bystander start and be counted. Without it the spawner
  // could not see the live count rise, and the limit of 2 would not hold back the remaining calls.
  for (int i = 0; i < 5; ++i) spawner->Spawn(), frame();
  EXPECT_EQ(spawner->spawned, 2) << "no more while two live";
  EXPECT_EQ(gm->currentCivilians, 2);
  // The end point lies 40 units down the negative z axis from the start, so both should face (0,
  // 0, -1). A dot product above 0.99 allows about 8 degrees of error.
  int facingEnd = 0;
  for (CivilianAI* o : engine.findObjectsOfType<CivilianAI>())
    facingEnd += Dot(o->transform().forward(), Vec3{0, 0, -1}) > 0.99f;
  EXPECT_EQ(facingEnd, 2);
  gm->gameOver = true;
  // Clears the live count so that the limit cannot be what stops the next spawn. Only the ended
  // round is left to do it.
  gm->currentCivilians = 0;
  spawner->Spawn();
  EXPECT_EQ(spawner->spawned, 2) << "none once the round is over";
}

TEST_F(CivilianTest, MissingSceneContentSkipsQuietly) {
  GameObject* start = engine.createObject("Start");
  // Turns the spawn point's forward from z to x. A bystander that keeps this facing can then be
  // told from one left at the default rotation.
  start->transform().setRotation(Euler(0, 90, 0));
  const ObjectRef walkerTemplate = engine.scenes().loadTemplate("civilian_walker_0");
  struct Case {
    const char* what;
    bool points, templates, endPoints;
    int spawns;
  };
  // Only the last case spawns: points and templates are both needed, while a missing end point
  // costs just the facing.
  for (const Case c : {Case{"no spawn points", false, true, true, 0}, Case{"no templates", true, false, true, 0},
                       Case{"fewer end points than spawn points", true, true, false, 1}}) {
    SCOPED_TRACE(c.what);
    SpawnerCivilian* s = engine.createObject("Spawner")->addComponent<SpawnerCivilian>();
    if (c.points) s->spawnPoints = {start};
    if (c.templates) s->vihu = {walkerTemplate};
    if (c.endPoints) s->endPoints = {start};
    s->Spawn();
    EXPECT_EQ(s->spawned, c.spawns);
  }
  // One bystander was made over the three cases, so exactly one should face along x.
  int keptFacing = 0;
  for (CivilianAI* o : engine.findObjectsOfType<CivilianAI>())
    keptFacing += Dot(o->transform().forward(), Vec3{1, 0, 0}) > 0.99f;
  EXPECT_EQ(keptFacing, 1) << "without an end point it keeps the spawn point's facing";

  // Placement with no civilian pool in the scene, and with no spawn points.
  ASSERT_EQ(CivilianPooler::current.get(), nullptr);
  SpawnSystem* system = engine.createObject("SpawnSystem")->addComponent<SpawnSystem>();
  system->spawnpoints = {start};
  // Repeated because a single tick may place nothing by chance. Twenty calls make it very likely
  // that the placing path is reached without a pool.
  for (int i = 0; i < 20; ++i) system->Spawn();
  system->spawnpoints.clear();
  // The calls above may have moved the index, so it is reset to make the check for 0 below
  // meaningful.
  system->i = 0;
  for (int i = 0; i < 20; ++i) system->Spawn();
  EXPECT_EQ(system->i, 0);

  // A waypoint reached by a "Civilian" root that has no driver.
  GameObject* next = engine.createObject("Next");
  waypoint* point = engine.createObject("Waypoint")->addComponent<waypoint>();
  point->nextTarget = next;
  GameObject* car = copyOf("civilian_car_sedan", {30, 0, 30});
  ASSERT_TRUE(car->compareTag("Civilian"));
  // The trigger is called directly with the car's own collider, so no driving or overlap is
  // needed.
  point->OnTriggerEnter(car->getComponent<Collider>());
  EXPECT_EQ(car->getComponent<NPC>(), nullptr);
}

TEST_F(CivilianTest, PooledPlacementSkipsTheReshuffleTickAndAboutOneTickInFive) {
  GameObject* pool = engine.createObject("Pool");
  // The pool stays inactive until its fields are set, so that it wakes with the right template,
  // size and growth rule.
  pool->setActive(false);
  CivilianPooler* pooler = pool->addComponent<CivilianPooler>();
  pooler->prefabs = {engine.scenes().loadTemplate("civilian_walker_1")};
  // The loop hands everything back every 50 ticks, so at most 50 are out at once and a pool of 400
  // that cannot grow never runs dry.
  pooler->pooledAmount = 400;
  pooler->willGrow = false;
  pool->setActive(true);
  frame();
  std::vector<ObjectRef> points;
  for (int k = 0; k < 4; ++k) {
    GameObject* p = engine.createObject("Point");
    p->transform().setPosition({k * 10.0f - 15, 0, 0});
    points.push_back(p);
  }
  SpawnSystem* system = engine.createObject("SpawnSystem")->addComponent<SpawnSystem>();
  system->spawnpoints = points;
  int placed = 0, reshuffles = 0;
  const int ticks = 1000;
  for (int t = 0; t < ticks; ++t) {
    const int before = system->i;
    // Spawn reports nothing, so a placement is recognised by the busy count rising across the
    // call.
    const int active = busy(*pooler);
    system->Spawn();
    const int now = busy(*pooler);
    if (now > active) {
      ++placed;
      EXPECT_EQ(system->i, before + 1);
    }
    // With four points, index 4 is one past the last. Going from 4 to 0 marks the tick that
    // reshuffles instead of placing.
    if (before == 4 && system->i == 0) {
      ++reshuffles;
      EXPECT_EQ(now, active) << "nothing placed on the reshuffle tick";
    }
    // Put them back so the pool never runs dry.
    if (t % 50 == 49)
      for (CivilianAI* o : engine.findObjectsOfType<CivilianAI>()) o->gameObject().setActive(false);
  }
  // A full cycle takes at least five ticks, four placements and a reshuffle, so 1000 ticks hold at
  // most 200 reshuffles. Idle ticks lower that, and 100 leaves a wide margin for chance.
  EXPECT_GT(reshuffles, 100);
  // Whatever was neither a placement nor a reshuffle was idle. For example, 640 placed and 160
  // reshuffles leave 200 of 1000, or 0.2.
  const float idle = 1.0f - static_cast<float>(placed + reshuffles) / ticks;
  EXPECT_NEAR(idle, 0.2f, 0.05f);
}

TEST_F(CivilianTest, ACivilianDriverFollowsItsLoopAndWrecksOnce) {
  bakeFloor(120);
  const Vec3 corners[] = {{-30, 0, -30}, {-30, 0, 30}, {30, 0, 30}, {30, 0, -30}};
  std::vector<GameObject*> loop;
  for (const Vec3 c : corners) {
    GameObject* w = engine.createObject("Waypoint");
    w->setTag("Waypoint");
    w->transform().setPosition(c + Vec3{0, 1, 0});
    BoxCollider* box = w->addComponent<BoxCollider>();
    box->setSize({10, 4, 10});
    box->setIsTrigger(true);
    loop.push_back(w);
  }
  // The remainder closes the loop: after index 3 comes (3 + 1) % 4 = 0. The links are made in a
  // second pass because each one needs the next object to exist.
  for (size_t k = 0; k < loop.size(); ++k) loop[k]->addComponent<waypoint>()->nextTarget = loop[(k + 1) % loop.size()];
  // The car starts at corner 0 facing along z, which is the way to corner 1, its first target.
  GameObject* car = spawn("civilian_driver_blue", {-30, 0.3f, -30}, 0, [&](GameObject& c) {
    c.getComponent<NPC>()->target = loop[1];
  });
  ASSERT_TRUE(car->compareTag("Civilian"));
  NPC* driver = car->getComponent<NPC>();
  std::vector<GameObject*> reached;
  // Records a target only when it changes, so frames spent driving to the same waypoint add
  // nothing. Six entries mean five hand-overs, more than one full loop of four.
  auto follow = [&] {
    GameObject* t = driver->target.get();
    if (reached.empty() || reached.back() != t) reached.push_back(t);
    return reached.size() >= 6;
  };
  ASSERT_TRUE(runUntil(follow, 60)) << "it went round the loop";
  EXPECT_GT(gm->time, 10) << "driving, not handed on at once";
  for (size_t k = 1; k < reached.size(); ++k) {
    // Finds the earlier target's place in the loop, so the order is checked whichever corner the
    // record begins with.
    const auto at = std::find(loop.begin(), loop.end(), reached[k - 1]) - loop.begin();
    EXPECT_EQ(reached[k], loop[static_cast<size_t>(at + 1) % loop.size()]) << "in loop order";
  }
  frame();
  // The baseline is read just before the wall goes up, so the drop of one can be put down to this
  // crash.
  const int enemies = gm->currentEnemies;
  CarControl* control = car->getComponent<CarControl>();
  const Vec3 p = car->transform().position();
  wall(p + car->transform().forward() * 6 + Vec3{0, 1, 0}, {12, 2, 1});
  ASSERT_TRUE(runUntil([&] { return control->crashed; }, 5)) << "it met the wall";
  EXPECT_FALSE(car->activeSelf());
  EXPECT_EQ(gm->currentEnemies, enemies - 1);
  // A second crash call on a car already wrecked and switched off must leave the count alone.
  control->CarCrash();
  frame();
  EXPECT_EQ(gm->currentEnemies, enemies - 1) << "one wreck, counted once";
}

}  // namespace
}  // namespace zuvo::test
