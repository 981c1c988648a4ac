// The waypoint car: it drives its loop in order, starts again at waypoint 0
// after every respawn, and with no waypoints it chases the player.
#include <gtest/gtest.h>

#include <vector>

#include "actors/car_ai_navmesh_pool_waypoints.h"
#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "round/general_manager.h"

namespace zuvo::test {
namespace {

// Builds a car in code and drives it over a baked floor to check how it works through its
// waypoints, what a wreck does to the score, the enemy count and its position, and how it manages
// without waypoints or a round manager. Each test bakes the floor before placing a car, since the
// agent needs a mesh under it. Wrecks are set off by hand through Bump, so no collision has to be
// staged.
class WaypointCar : public PursuitTest {
 protected:
  CarAINavmeshPoolWaypoints* loopCar(Vec3 at, const std::vector<Vec3>& loop) {
    GameObject* o = engine.createObject("LoopCar");
    // Kept inactive until the parts, waits and waypoints are set, so that the car wakes with its
    // whole setup in place.
    o->setActive(false);
    o->transform().setPosition(at);
    o->setTag("Enemy");
    NavMeshAgent* agent = o->addComponent<NavMeshAgent>();
    agent->setAcceleration(30);
    agent->setAngularSpeed(360);
    // As the game's templates: the agent holds the car on the mesh, so the
    // body takes no gravity (a kept fall speed would sink it through the floor).
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setConstraints(RigidbodyConstraints::FreezeRotation);
    body->setUseGravity(false);
    BoxCollider* box = o->addComponent<BoxCollider>();
    box->setSize({1.8f, 1.4f, 4.4f});
    box->setCenter({0, 0.7f, 0});
    auto* car = o->addComponent<CarAINavmeshPoolWaypoints>();
    car->minWait = car->maxWait = 0.1f;
    car->moveSpeed = 10;
    for (Vec3 p : loop) {
      GameObject* wp = engine.createObject("Waypoint");
      wp->transform().setPosition(p);
      car->waypoints.push_back(wp);
    }
    o->setActive(true);
    return car;
  }
};

TEST_F(WaypointCar, CyclesItsLoopAndStartsAgainAtZeroAfterARespawn) {
  bakeFloor();
  auto* car = loopCar({-15, 0, -15}, {{15, 0, -15}, {15, 0, 15}, {-15, 0, 15}, {-15, 0, -15}});
  // Only changes of the index are recorded. Five changes after the initial 0 fill the list to six:
  // four corners of 30 m each bring it back to 0, and one more leg gives the second 1.
  std::vector<int> visited{0};
  runUntil(
      [&] {
        if (car->currentWaypoint != visited.back()) visited.push_back(car->currentWaypoint);
        return visited.size() >= 6;
      },
      40);
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(gm->currentEnemies, 1);

  // No frame runs between the message and the checks, so the score, the count and the return to
  // the start must all be done within the call.
  car->gameObject().sendMessage("Bump");
  EXPECT_EQ(gm->score, 1) << "every wreck of a loop car scores";
  EXPECT_EQ(gm->currentEnemies, 0);
  EXPECT_FALSE(car->bump);
  EXPECT_EQ(car->currentWaypoint, 0);
  EXPECT_LT(flat(car->transform().position(), {-15, 0, -15}), 0.01f);
}

TEST_F(WaypointCar, WaitsVisiblyAboveABlockedSpot) {
  bakeFloor();
  auto* car = loopCar({0, 0, 0}, {{20, 0, 0}});
  frame(10);
  // The blocker spans z 1.5 to 2.5 and the car's box reaches z 2.2 at its start, so the two would
  // overlap there.
  GameObject* blocker = wall({0, 0.5f, 2}, {1, 1, 1});
  car->Bump();
  EXPECT_TRUE(car->bump);
  EXPECT_TRUE(car->isWaiting);
  EXPECT_NEAR(car->transform().position().y, 10, 0.01f);
  car->Bump();  // a second trigger of the same wreck
  EXPECT_EQ(gm->score, 1);
  engine.destroy(blocker);
  seconds(0.8f);
  EXPECT_FALSE(car->bump);
  EXPECT_FALSE(car->isWaiting);
}

TEST_F(WaypointCar, WithoutWaypointsItChasesThePlayer) {
  bakeFloor();
  // The target is about 57 m off, nearly 6 s at 10 m/s, which the 10 s limit covers.
  GameObject* t = target({20, 0, 20});
  auto* car = loopCar({-20, 0, -20}, {});
  EXPECT_TRUE(runUntil([&] { return flat(car->transform().position(), t->transform().position()) < 3; }, 10));
}

TEST_F(WaypointCar, RollsToAStandstillNotBelowItAtTheRoundsEnd) {
  bakeFloor();
  auto* car = loopCar({0, 0, 0}, {{20, 0, 0}});
  seconds(1);
  NavMeshAgent* agent = car->navMeshComponent.get();
  agent->setSpeed(0.05f);  // less than one frame's slowing
  endRoundAt(5);
  frame(2);
  // An exact zero: taking a full frame's slowing from 0.05 would give a negative speed.
  EXPECT_EQ(agent->speed(), 0);
}

TEST_F(WaypointCar, WithoutARoundManagerEveryKindStillWrecks) {
  bakeFloor();
  ring();
  auto* loop = loopCar({0, 0, 0}, {{20, 0, 0}});
  CarAINavmeshPool* placed = policeCar({-20, 0, 0});
  GameObject* single = spawn("police_pool", {20, 0, -20}, 0, [](GameObject&) {});
  // Ten frames are about 0.17 s, longer than the 0.1 s wait of the two respawning cars.
  frame(10);
  engine.destroy(&gm->gameObject());
  frame();
  // Stops the test here if a manager is still registered, as the wrecks below would then prove
  // nothing.
  ASSERT_EQ(GeneralManager::Instance.get(), nullptr);
  loop->Bump();
  placed->Bump();
  single->sendMessage("Kill", 0.05f);
  seconds(0.5f);
  EXPECT_FALSE(loop->bump) << "back at its spot";
  EXPECT_FALSE(placed->bump);
  EXPECT_FALSE(single->activeSelf()) << "crashed";
}

}  // namespace
}  // namespace zuvo::test
