// The single-use pursuer: it crashes into what it meets, leaves a thrown
// wreck body and deactivates; reactivated (as its pool does) it chases and
// crashes again.
#include <gtest/gtest.h>

#include "actors/car_ai_navmesh.h"
#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"

namespace zuvo::test {
namespace {

// Covers two lives of one object: crash, deactivation, reactivation by hand, then a second crash.
// The enemy count goes 1, 0, 1, so here, unlike with the respawning car, each activation counts
// again.
TEST_F(PursuitTest, ASingleUseCarCrashesAndChasesAgainWhenReactivated) {
  bakeFloor();
  GameObject* t = target({0, 0, 30});
  gm->player = t;
  GameObject* car = spawn("police_pool", {0, 0, -25}, 0, [](GameObject&) {});
  CarAINavmesh* ai = car->getComponent<CarAINavmesh>();
  EXPECT_EQ(gm->currentEnemies, 1);
  GameObject* wallA = wall({0, 1, 0}, {14, 2, 1});
  ASSERT_TRUE(runUntil([&] { return !car->activeSelf(); }, 8)) << "crashed into the wall";
  EXPECT_TRUE(ai->crash);
  EXPECT_EQ(gm->score, 1);
  EXPECT_EQ(gm->currentEnemies, 0);
  GameObject* wreck = engine.find("POLICE_WRECK(Clone)");
  ASSERT_NE(wreck, nullptr);
  frame(2);
  // The car was driving toward positive z, so a negative z velocity means the wreck flies back the
  // way it came.
  EXPECT_LT(wreck->getComponent<Rigidbody>()->velocity().z, 0) << "thrown back from the wall";

  // The first wall has to go, or the car would meet it again on the same route.
  engine.destroy(wallA);
  car->transform().setPosition({0, 0, -25});
  car->setActive(true);
  EXPECT_FALSE(ai->crash);
  EXPECT_FALSE(ai->bump);
  EXPECT_EQ(gm->currentEnemies, 1);
  const float before = flat(car->transform().position(), t->transform().position());
  seconds(1.5f);
  // The car must close more than 8 units in 1.5 s, which shows it is driving and not merely
  // active.
  EXPECT_LT(flat(car->transform().position(), t->transform().position()), before - 8) << "chasing again";
  EXPECT_TRUE(car->activeSelf());

  wall({0, 1, 20}, {14, 2, 1});
  ASSERT_TRUE(runUntil([&] { return !car->activeSelf(); }, 8)) << "crashed a second time";
  EXPECT_EQ(gm->score, 2);
}

TEST_F(PursuitTest, KillMarksACrashThatTheNextFrameCompletes) {
  bakeFloor();
  GameObject* car = spawn("police_pool", {0, 0, 0}, 0, [](GameObject&) {});
  frame(5);
  car->sendMessage("Kill", 0.15f);
  // The kill is due at 0.15 s, so the car is checked at 0.1 s and again at 0.2 s.
  seconds(0.1f);
  EXPECT_TRUE(car->activeSelf());
  seconds(0.1f);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_EQ(gm->score, 1);
  car->getComponent<CarAINavmesh>()->Bump();  // the crash is done: nothing pending
  EXPECT_EQ(gm->score, 1);
}

}  // namespace
}  // namespace zuvo::test
