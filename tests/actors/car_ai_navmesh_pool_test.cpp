// The respawning police car on a real mesh with real contacts: it chases,
// wrecks once per crash however many triggers arrive, comes back only to a
// clear start spot, drives home at the round's end, and answers "Kill".
#include <gtest/gtest.h>

#include <vector>

#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/render/renderer_component.h"

namespace zuvo::test {
namespace {

// Sends "Bump" to whatever touches it, as a blast's contact handler does.
class BumpOnContact : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override {
    if (c.gameObject) c.gameObject->sendMessage("Bump");
  }
};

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
  ASSERT_TRUE(runUntil([&] { return car->bump || gm->score > 0; }, 8));
  frame(3);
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
  ASSERT_TRUE(runUntil([&] { return !car->bump; }, 3.3f));
  EXPECT_LT(flat(car->transform().position(), {10, 0, 10}), 0.01f);
  EXPECT_TRUE(allRenderersShown(*car, true));
  NavMeshAgent* agent = car->navMeshComponent.get();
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
  std::vector<float> speeds{agent->speed()};
  for (int i = 0; i < 8 * 60; ++i) {
    frame();
    if (agent->speed() != speeds.back()) speeds.push_back(agent->speed());
  }
  std::vector<float> expected;
  for (float s = 16; s >= 2; s -= 0.5f) expected.push_back(s);
  expected.push_back(1);
  EXPECT_EQ(speeds, expected) << "0.5 slower every trace down to 2, then a crawl";
  ASSERT_TRUE(agent->destination().has_value());
  EXPECT_LT(flat(*agent->destination(), {0, 0, -30}), 0.5f);
  EXPECT_LT(flat(car->transform().position(), {0, 0, -30}), flat(away, {0, 0, -30}));
}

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
  frame(6);
  EXPECT_EQ(gm->score, 0) << "not before the delay";
  frame(4);
  EXPECT_EQ(gm->score, 1);
  EXPECT_EQ(car->bump, k.staysWrecked);
  EXPECT_LT(flat(car->transform().position(), k.endsAt), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(RespawningOrNot, KillMessage,
                         ::testing::Values(KillCase{true, {-10, 0, 0}, false}, KillCase{false, {2999, 0, 0}, true}));

TEST_F(PursuitTest, APendingKillIsDroppedWhenTheCarWrecksFirst) {
  bakeFloor();
  ring();
  CarAINavmeshPool* car = policeCar({-10, 0, 0});
  frame(20);
  car->gameObject().sendMessage("Kill", 0.15f);
  car->gameObject().sendMessage("Bump");
  seconds(1);
  EXPECT_EQ(gm->score, 1);
  EXPECT_FALSE(car->bump) << "the respawned car is left alone";
}

TEST_F(PursuitTest, WithoutARingTheCarWrecksAndSaysSo) {
  LogCapture log;
  bakeFloor();
  CarAINavmeshPool* car = policeCar({0, 0, 0});
  frame(10);
  EXPECT_TRUE(log.contains("error, pool not found"));
  car->Bump();
  EXPECT_EQ(gm->score, 1);
  EXPECT_FALSE(car->bump);
}

}  // namespace
}  // namespace zuvo::test
