// The respawning police car on a real mesh with real contacts: it chases,
// wrecks once per crash however many triggers arrive, comes back only to a
// clear start spot, drives home at the round's end, and answers "Kill".
#include <gtest/gtest.h>

#include <vector>

#include "actors/pursuit_test_support.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/render/renderer_component.h"
#include "pooling/current_visibility.h"
#include "pooling/obstacle_spawnpoint.h"
#include "pooling/spawner_rally_cs.h"

namespace zuvo::test {
namespace {

// Sends "Bump" to whatever touches it, as a blast's contact handler does.
class BumpOnContact : public Component {
 public:
  // Makes a second wreck request arrive in the same physics step as the car's own contact. The
  // message goes to the object the collision names, whichever of the two handlers runs first.
  void OnCollisionEnter(const Collision& c) override {
    if (c.gameObject) c.gameObject->sendMessage("Bump");
  }
};

// Inactive children count as well, and a car without renderers passes either way.
bool allRenderersShown(const CarAINavmeshPool& car, bool shown) {
  for (Renderer* r : car.gameObject().getComponentsInChildren<Renderer>(true))
    if (r->enabled() != shown) return false;
  return true;
}

TEST_F(PursuitTest, ChasesAMovingTargetOverTheMesh) {
  bakeFloor();
  wall({0, 1, 0}, {2, 2, 30});  // after the bake: only the path must avoid it
  nav->rebuild();
  GameObject* t = target({25, 0, -20});
  CarAINavmeshPool* car = policeCar({-30, 0, 0}, 90);
  const bool caught = runUntil(
      [&] {
        // Moves 6 units per second at 60 frames a second, so the goal can shift from z -20 to 70
        // within the 15 s, and a path planned once at the start would miss it.
        t->transform().setPosition(t->transform().position() + Vec3{0, 0, 6.0f / 60.0f});
        return flat(car->transform().position(), t->transform().position()) < 4;
      },
      15);
  EXPECT_TRUE(caught) << "police at " << car->transform().position().x << ", " << car->transform().position().z;
  EXPECT_FALSE(car->bump) << "went round the wall";
  EXPECT_EQ(gm->currentEnemies, 1);
}

TEST_F(PursuitTest, AContactAndABumpInTheSameStepWreckTheCarOnce) {
  bakeFloor();
  Hylyt* wrecks = ring();
  target({0, 0, 30});
  CarAINavmeshPool* car = policeCar({0, 0, -20});
  wall({0, 1, 0}, {12, 2, 1})->addComponent<BumpOnContact>();
  // Either sign counts: with a clear start spot the car may wreck and be back within the step, and
  // then only the score shows it.
  ASSERT_TRUE(runUntil([&] { return car->bump || gm->score > 0; }, 8));
  frame(3);
  // Had both triggers been handled, the score, the wreck count and laskuri would read 2.
  EXPECT_EQ(gm->score, 1);
  EXPECT_EQ(gm->thisRoundWrecks, 1);
  EXPECT_EQ(gm->currentEnemies, 0);
  EXPECT_EQ(wrecks->laskuri, 1) << "one wreck shown";
  EXPECT_EQ(settings().getInt("OfficerDown"), 1);
  EXPECT_FALSE(car->bump) << "the start spot was clear, so it is back";
  EXPECT_LT(flat(car->transform().position(), {0, 0, -20}), 0.5f);
}

TEST_F(PursuitTest, ComesBackOnlyOnceItsStartSpotIsClear) {
  bakeFloor();
  ring();
  CarAINavmeshPool* car = policeCar({10, 0, 10});
  frame(30);
  // Both boxes stand 1.5 units from the start spot, one on each side. Apart from the name, only
  // the tag "Score" sets the second one apart, and with that tag it must not keep the car away.
  GameObject* blocker = wall({11.5f, 0.5f, 10}, {1, 1, 1}, "Blocker");
  GameObject* wreck = wall({8.5f, 0.5f, 10}, {1, 1, 1}, "OldWreck");
  wreck->setTag("Score");
  car->gameObject().sendMessage("Bump");
  EXPECT_TRUE(car->bump);
  EXPECT_FALSE(car->startSpotOpen);
  EXPECT_NEAR(car->transform().position().y, 50, 0.01f);
  EXPECT_TRUE(allRenderersShown(*car, false));

  seconds(8);  // every recheck in 0.1..3.1 s finds the spot blocked
  EXPECT_TRUE(car->bump);
  EXPECT_EQ(gm->score, 1);

  engine.destroy(blocker);
  // The OldWreck box is still there. 3.3 s outlasts the longest recheck interval of 3.1 s, so one
  // recheck is sure to fall inside it.
  ASSERT_TRUE(runUntil([&] { return !car->bump; }, 3.3f));
  EXPECT_LT(flat(car->transform().position(), {10, 0, 10}), 0.01f);
  EXPECT_TRUE(allRenderersShown(*car, true));
  NavMeshAgent* agent = car->navMeshComponent.get();
  // The return shows the car at once but lets it wait; 1.2 s later it must be back at 16.
  EXPECT_EQ(agent->speed(), 0) << "stands still before it drives";
  seconds(1.2f);
  EXPECT_EQ(agent->speed(), 16);
  EXPECT_EQ(gm->score, 1);
  EXPECT_EQ(gm->currentEnemies, 0) << "a second life is not counted";
}

TEST_F(PursuitTest, DrivesHomeSlowingToACrawlWhenTheRoundEnds) {
  bakeFloor();
  target({0, 0, 35});
  CarAINavmeshPool* car = policeCar({0, 0, -30});
  seconds(2);
  NavMeshAgent* agent = car->navMeshComponent.get();
  ASSERT_EQ(agent->speed(), 16);
  const Vec3 away = car->transform().position();
  ASSERT_GT(flat(away, {0, 0, -30}), 10);
  endRoundAt(5);
  // Begins with the full speed of 16 and takes a new entry on a change only, so frames between two
  // traces leave no repeats.
  std::vector<float> speeds{agent->speed()};
  for (int i = 0; i < 8 * 60; ++i) {
    frame();
    if (agent->speed() != speeds.back()) speeds.push_back(agent->speed());
  }
  std::vector<float> expected;
  // Gives 16, 15.5 and so on down to 2, which is 29 values, and the crawl of 1 makes 30. Steps of
  // 0.5 are exact in binary, so comparing the floats for equality holds.
  for (float s = 16; s >= 2; s -= 0.5f) expected.push_back(s);
  expected.push_back(1);
  EXPECT_EQ(speeds, expected) << "0.5 slower every trace down to 2, then a crawl";
  ASSERT_TRUE(agent->destination().has_value());
  EXPECT_LT(flat(*agent->destination(), {0, 0, -30}), 0.5f);
  EXPECT_LT(flat(car->transform().position(), {0, 0, -30}), flat(away, {0, 0, -30}));
}

// respawn picks whether the car comes back after the wreck; endsAt is where it then stands, and
// staysWrecked the state of bump.
struct KillCase {
  bool respawn;
  Vec3 endsAt;
  bool staysWrecked;
};

class KillMessage : public PursuitTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillMessage, WrecksTheCarAfterTheDelay) {
  const KillCase k = GetParam();
  bakeFloor();
  ring();
  CarAINavmeshPool* car = policeCar({-10, 0, 0}, 0, k.respawn);
  frame(20);
  car->gameObject().sendMessage("Kill", 0.15f);
  // The delay of 0.15 s is 9 frames at 60 a second: after 6 frames (0.1 s) it is still pending,
  // after 10 (about 0.167 s) it has run out.
  frame(6);
  EXPECT_EQ(gm->score, 0) << "not before the delay";
  frame(4);
  EXPECT_EQ(gm->score, 1);
  EXPECT_EQ(car->bump, k.staysWrecked);
  EXPECT_LT(flat(car->transform().position(), k.endsAt), 0.01f);
}

// A respawning car is back at its start with bump cleared; the other is parked at x 2999, far from
// its start, and stays wrecked.
INSTANTIATE_TEST_SUITE_P(RespawningOrNot, KillMessage,
                         ::testing::Values(KillCase{true, {-10, 0, 0}, false}, KillCase{false, {2999, 0, 0}, true}));

TEST_F(PursuitTest, APendingKillIsDroppedWhenTheCarWrecksFirst) {
  bakeFloor();
  ring();
  CarAINavmeshPool* car = policeCar({-10, 0, 0});
  frame(20);
  car->gameObject().sendMessage("Kill", 0.15f);
  // The wreck comes first and the car is back before the 0.15 s are over, so a Kill still pending
  // would hit its second life and make the score 2.
  car->gameObject().sendMessage("Bump");
  seconds(1);
  EXPECT_EQ(gm->score, 1);
  EXPECT_FALSE(car->bump) << "the respawned car is left alone";
}

// The gun keeps firing at a locked target: its "Kill" after a wreck is the
// same crash, whether the car came straight back or waits above a blocked
// spot that clears within the delay.
class KillAfterAWreck : public PursuitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KillAfterAWreck, ScoresOnce) {
  const bool blockedSpot = GetParam();
  bakeFloor();
  ring();
  CarAINavmeshPool* car = policeCar({-10, 0, 0});
  frame(20);
  GameObject* blocker = blockedSpot ? wall({-7.5f, 0.5f, 0}, {1, 1, 1}, "Blocker") : nullptr;
  car->Bump();
  // With a clear spot Bump() wrecks and returns the car within the call, so bump is already false;
  // a blocked one leaves it true.
  ASSERT_EQ(car->bump, blockedSpot);
  car->gameObject().sendMessage("Kill", 0.15f);
  // Clears the spot after the Kill was sent but before its delay runs out.
  if (blocker) engine.destroy(blocker);
  seconds(0.5f);
  EXPECT_EQ(gm->score, 1);
  EXPECT_FALSE(car->bump) << "back at its spot and left alone";
  EXPECT_LT(flat(car->transform().position(), {-10, 0, 0}), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(ClearOrBlockedSpot, KillAfterAWreck, ::testing::Bool());

TEST_F(PursuitTest, ThrownWreckVelocityIsNeitherBrokenByAPauseNorASpikeAfterARespawn) {
  bakeFloor();
  Hylyt* wrecks = ring();
  target({0, 0, 40});
  CarAINavmeshPool* car = policeCar({0, 0, -30});
  seconds(2);
  const Vec3 driving = car->velocity;
  ASSERT_GT(driving.magnitude(), 5) << "the estimate follows the drive";
  Time::setTimeScale(0);
  // With time scale 0 the frame has no duration, so a velocity taken as distance over time would
  // divide by zero.
  frame();
  EXPECT_EQ(car->velocity, driving) << "a paused frame keeps the last estimate";
  Time::setTimeScale(1);
  car->Bump();
  EXPECT_EQ(wrecks->hylyt[0]->getComponent<Rigidbody>()->velocity(), driving);
  ASSERT_FALSE(car->bump);
  frame();
  // A jump of 50 units within one frame of 1/60 s would read as 3000 units per second and fling
  // the wreck.
  car->Bump();  // the next wreck, one frame after coming back from far away
  EXPECT_LT(wrecks->hylyt[1]->getComponent<Rigidbody>()->velocity().magnitude(), 1);
}

TEST_F(PursuitTest, WithoutATargetTheDestinationStays) {
  bakeFloor();
  GameObject* t = target({20, 0, 20});
  CarAINavmeshPool* car = policeCar({-20, 0, -20});
  seconds(1);
  NavMeshAgent* agent = car->navMeshComponent.get();
  ASSERT_TRUE(agent->destination().has_value());
  // A copy, so that a later change by the agent shows in the comparison.
  const Vec3 last = *agent->destination();
  engine.destroy(t);
  seconds(1);
  ASSERT_TRUE(agent->destination().has_value());
  EXPECT_EQ(*agent->destination(), last);
}

struct MissingRingCase {
  const char* templateName;
  bool policeRingPresent;  // a plain police ring does not serve armoured cars
};

class MissingRing : public PursuitTest, public ::testing::WithParamInterface<MissingRingCase> {};

TEST_P(MissingRing, TheCarWrecksAndSaysSo) {
  const MissingRingCase m = GetParam();
  LogCapture log;
  bakeFloor();
  // The armoured car gets a police ring, which it must leave untouched; the ordinary car gets no
  // ring at all.
  Hylyt* police = m.policeRingPresent ? ring() : nullptr;
  CarAINavmeshPool* car = policeCar({0, 0, 0}, 0, true, m.templateName);
  frame(10);
  EXPECT_TRUE(log.contains("error, pool not found"));
  car->Bump();
  // The missing ring costs the wreck body only: scoring and the return still happen.
  EXPECT_EQ(gm->score, 1);
  EXPECT_FALSE(car->bump);
  if (police) {
    EXPECT_EQ(police->laskuri, 0) << "no wreck from the wrong ring";
  }
}

INSTANTIATE_TEST_SUITE_P(PoliceOrSwat, MissingRing,
                         ::testing::Values(MissingRingCase{"police_car", false}, MissingRingCase{"police_swat", true}));

// What a pursuer drives into, through real contacts: a heavy vehicle shrugs
// off the player, "Breakable" props and layer 12, not a building; an
// ordinary police car wrecks on a prop.
struct ContactCase {
  const char* templateName;
  const char* tag;
  int layer;
  bool wrecks;
};

class DrivesInto : public PursuitTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(DrivesInto, WrecksOnlyOnWhatCounts) {
  const ContactCase k = GetParam();
  bakeFloor();
  ring();
  target({0, 0, 30});
  CarAINavmeshPool* car = policeCar({0, 0, -20}, 0, true, k.templateName);
  GameObject* obstacle = wall({0, 1.5f, 0}, {14, 3, 1}, "Obstacle");
  if (*k.tag) obstacle->setTag(k.tag);
  obstacle->setLayer(k.layer);
  const bool wrecked = runUntil([&] { return gm->score > 0; }, 6);
  EXPECT_EQ(wrecked, k.wrecks);
  if (!k.wrecks) {
    // The wall's near face is at z -0.5. Past -6 the car has covered 14 of the 19.5 units to it,
    // so the lack of a wreck does not come from staying away.
    EXPECT_GT(car->transform().position().z, -6) << "it reached the obstacle";
    EXPECT_FALSE(car->bump);
  }
}

INSTANTIATE_TEST_SUITE_P(HeavyOrNot, DrivesInto,
                         ::testing::Values(ContactCase{"police_heavy", "Player", 0, false},
                                           ContactCase{"police_heavy", "Breakable", 0, false},
                                           ContactCase{"police_heavy", "", 12, false},
                                           ContactCase{"police_heavy", "", 0, true},
                                           ContactCase{"police_car", "Breakable", 0, true}));

TEST_F(PursuitTest, TwoWreckedPlacedCarsLowerTheEnemyCountForGood) {
  bakeFloor();
  ring();
  CarAINavmeshPool* a = policeCar({-10, 0, 0});
  CarAINavmeshPool* b = policeCar({10, 0, 0});
  frame(20);
  ASSERT_EQ(gm->currentEnemies, 2);
  // The two wrecks fall in different frames; each takes one off the count of 2.
  a->Bump();
  frame();
  b->Bump();
  EXPECT_EQ(gm->currentEnemies, 0);
  seconds(2);
  EXPECT_FALSE(a->bump);
  EXPECT_FALSE(b->bump);
  EXPECT_EQ(gm->currentEnemies, 0) << "coming back does not count again";
}

// A police car the rally spawner made is wrecked for good: were it to come
// back at its spawn point, every wreck would lower the live count and let one
// more car in, and the stage would keep filling with police.
TEST_F(PursuitTest, ARallySpawnedPoliceCarLeavesForGoodAndTheLimitHolds) {
  bakeFloor();
  ring();
  target({0, 0, 40});
  GameObject* at = engine.createObject("Spawnpoint");
  at->transform().setPosition({0, 0, -30});
  at->addComponent<CurrentVisibility>();
  GameObject* o = engine.createObject("Spawner");
  // Inactive until cops, spawn points and limits are set, so the spawner wakes with its fields
  // complete.
  o->setActive(false);
  SpawnerRallyCS* spawner = o->addComponent<SpawnerRallyCS>();
  spawner->cops = {engine.scenes().loadTemplate("police_car")->ref()};
  spawner->spawnPoints = {Ref<ObstacleSpawnpoint>(at->addComponent<ObstacleSpawnpoint>())};
  spawner->maxEnemies = 1;
  spawner->delay = 1;
  o->setActive(true);
  CarAINavmeshPool* placed = policeCar({30, 0, 0});
  // Renamed so that the search for "POLICE_CAR(Clone)" below cannot return the placed car.
  placed->gameObject().setName("Placed");
  frame(2);
  ASSERT_EQ(gm->currentEnemies, 1);
  placed->Bump();  // the placed car's first life ends: room for one more
  ASSERT_TRUE(runUntil([&] { return engine.find("POLICE_CAR(Clone)") != nullptr; }, 1.5f));
  CarAINavmeshPool* spawned = engine.find("POLICE_CAR(Clone)")->getComponent<CarAINavmeshPool>();
  ASSERT_NE(spawned, nullptr);
  frame(2);
  EXPECT_EQ(gm->currentEnemies, 1);
  // Taken before the second wreck, so that the comparison below shows new cars only.
  const int made = spawner->spawned;
  spawned->Bump();
  // One for the placed car, one for the spawned.
  EXPECT_EQ(gm->score, 2);
  seconds(5);
  EXPECT_TRUE(spawned->bump) << "it did not come back";
  EXPECT_GT(flat(spawned->transform().position(), {0, 0, -30}), 100) << "parked outside the stage";
  EXPECT_FALSE(placed->bump) << "a placed car still comes back";
  EXPECT_GT(spawner->spawned, made) << "its place went to a new car";
  int live = 0;
  for (GameObject* car : engine.findGameObjectsWithTag("Enemy")) {
    const CarAINavmeshPool* ai = car->getComponent<CarAINavmeshPool>();
    // Counts enemies that still drive, leaving out the placed car, which comes back by its own
    // respawn and not through the spawner.
    live += ai && !ai->bump && ai != placed;
  }
  EXPECT_LE(live, 1) << "no more spawned police drive than the limit";
}

}  // namespace
}  // namespace zuvo::test
