// Bystanders on the shipped stages: a walker run down by the player's car is
// knocked over and tallied while the car drives on, and the shipped scenes
// hold their bystander pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "actors/civilian_ai.h"
#include "actors/spawn_system.h"
#include "actors/spawner_civilian.h"
#include "game_registry.h"
#include "platform/core/core_test_support.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "pooling/civilian_pooler.h"
#include "support/shipped_stage.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/npc.h"

namespace zuvo::test {
namespace {

// Loads shipped stages through the real scene loader with physics and a null renderer, then steps
// frames and reads the outcome from the general manager and the live components. SetUp must run
// before enter, which loads a stage, replaces gm and lets a few frames pass. Pointers taken from
// one stage should not be used after the next enter. Gravity is shared by the whole process, so it
// is saved before the engine is filled and put back after each test.
class CivilianStage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }
  void enter(const std::string& stage) {
    gm = enterShippedStage(engine, stage, "CAR");
    ASSERT_NE(gm, nullptr);
    frame(3);
  }

  GeneralManager* gm = nullptr;

 private:
  Vec3 previousGravity_;
};

TEST_F(CivilianStage, AWalkerRunDownIsKnockedOverAndThePlayerDrivesOn) {
  enter("suburbia");
  GameObject* player = gm->player.get();
  ASSERT_NE(player, nullptr);
  const Transform& car = player->transform();
  GameObject* source = engine.scenes().loadTemplate("civilian_walker_0");
  ASSERT_NE(source, nullptr);
  InstantiateOptions at;
  // The walker stands 14 units ahead and faces back at the car, so the two close on each other
  // without any steering.
  at.position = car.position() + car.forward() * 14;
  at.rotation = LookRotation(-car.forward());
  CivilianAI* walker = engine.instantiate(*source, at)->getComponent<CivilianAI>();
  const int tally = gm->civilianscore;
  // Stops on the frame the walker is wrecked. 90 frames, 1.5 s at 60 a second, is the limit.
  for (int i = 0; i < 90 && !walker->romutettu; ++i) frame();
  EXPECT_TRUE(walker->romutettu) << "the car ran into it";
  EXPECT_EQ(gm->civilianscore, tally + 1);
  frame(30);
  EXPECT_FALSE(gm->gameOver) << "a pedestrian never wrecks the player";
  EXPECT_TRUE(player->activeSelf());
  // Measures progress along the car's heading from the walker's start. A car that has gone 16
  // units gives 16 - 14 = 2, while one stopped short gives a negative value.
  EXPECT_GT(Dot(car.position() - at.position.value(), car.forward()), 0) << "the car drove on past it";
}

TEST_F(CivilianStage, TheShippedStagesHoldTheirBystanders) {
  enter("suburbia");
  int drivers = 0;
  for (NPC* npc : engine.findObjectsOfType<NPC>()) {
    EXPECT_TRUE(npc->gameObject().compareTag("Civilian"));
    EXPECT_NE(npc->target.get(), nullptr) << "its first waypoint is set in the scene";
    EXPECT_FLOAT_EQ(npc->randomPosi, 1);
    ++drivers;
  }
  EXPECT_EQ(drivers, 3);
  ASSERT_EQ(engine.findObjectsOfType<SpawnerCivilian>().size(), 1u);
  const SpawnerCivilian* joggers = engine.findObjectsOfType<SpawnerCivilian>()[0];
  EXPECT_EQ(joggers->spawnPoints.size(), joggers->endPoints.size());
  // Joggers start outside the walls and come in through the footpath gaps
  // (the player's car is parked out of the way, so the round runs on).
  gm->player->setActive(false);
  int inside = 0;
  // Up to 40 s of frames, ending as soon as one unhurt jogger is within 100 units of the centre on
  // both axes.
  for (int i = 0; i < 60 * 40 && inside == 0; ++i) {
    frame();
    for (CivilianAI* c : engine.findObjectsOfType<CivilianAI>()) {
      const Vec3 p = c->transform().position();
      inside += !c->romutettu && std::fabs(p.x) < 100 && std::fabs(p.z) < 100;
    }
  }
  EXPECT_FALSE(gm->gameOver);
  EXPECT_GT(inside, 0) << "a jogger passed a gap unhurt";

  // Entering the mall changes gm and the scene, so the counts below concern the mall and not
  // suburbia.
  enter("mall");
  EXPECT_EQ(engine.findObjectsOfType<SpawnSystem>().size(), 1u);
  ASSERT_NE(CivilianPooler::current.get(), nullptr);
  for (int i = 0; i < 60 * 6; ++i) frame();
  int shoppers = 0;
  for (CivilianAI* c : engine.findObjectsOfType<CivilianAI>()) shoppers += c->gameObject().compareTag("Score");
  EXPECT_GT(shoppers, 0) << "shoppers walk in front of the mall";
}

}  // namespace
}  // namespace zuvo::test
