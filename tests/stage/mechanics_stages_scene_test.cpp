// The shipped rink, frozen lake and beach as the round starts: the puck and
// goals are wired so that a shot scores at the lamp, the player's car gets
// its pusher on the rink and its speed meter on the beach, and the lake's
// twelve sheets answer to their counter over a basin deep enough to fall in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/mesh_renderer.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/math/quaternion.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer_component.h"
#include "platform/render/text_mesh_component.h"
#include "stage/hockey_goal.h"
#include "stage/ice_counter_cs.h"
#include "stage/ice_drop_cs.h"
#include "stage/kiekko_cs.h"
#include "stage/maalilamppu.h"
#include "stage/speed_radar_cs.h"
#include "support/shipped_stage_world.h"
#include "vehicles/push_cs.h"
#include "vehicles/speeding_value.h"

namespace zuvo::test {
namespace {

class MechanicsStages : public ShippedStageWorld {
 protected:
  void enter(const std::string& stage) {
    enterStage(stage);
    ASSERT_NE(gm, nullptr);
    frame(2);
    ASSERT_NE(gm->player.get(), nullptr);
  }
};

TEST_F(MechanicsStages, ThePuckShotAtAGoalScoresAtItsLampAndTheCarCarriesItsPusher) {
  enter("hockey");
  EXPECT_NE(gm->player->getComponent<PushCS>(), nullptr) << "the player's pusher on the rink";
  GameObject* puckObject = engine.find("kiekko");
  ASSERT_NE(puckObject, nullptr);
  KiekkoCS* puck = puckObject->getComponent<KiekkoCS>();
  ASSERT_NE(puck, nullptr);
  EXPECT_EQ(puckObject->layer(), 11);
  EXPECT_TRUE(puckObject->compareTag("Score"));
  std::vector<HockeyGoal*> goals = engine.findObjectsOfType<HockeyGoal>();
  ASSERT_EQ(goals.size(), 2u);
  for (HockeyGoal* g : goals) {
    GameObject* lamp = g->lamppu.get();
    ASSERT_NE(lamp, nullptr) << g->gameObject().name();
    Maalilamppu* l = lamp->getComponent<Maalilamppu>();
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->lamppuRendi.get(), nullptr);
    ASSERT_NE(l->valo.get(), nullptr);
    EXPECT_FALSE(l->valo->enabled()) << "the cone waits for a goal";
  }
  // A shot along the rink's axis toward the goal on +x.
  HockeyGoal* east = goals[0]->transform().position().x > 0 ? goals[0] : goals[1];
  Maalilamppu* lamp = east->lamppu->getComponent<Maalilamppu>();
  const Vec3 at = east->transform().position();
  puckObject->transform().setPosition({at.x - 20, 0.3f, at.z});
  puckObject->getComponent<Rigidbody>()->setVelocity({30, 0, 0});
  bool scored = false;
  for (int i = 0; i < 180 && !scored; ++i) {
    frame();
    scored = east->maali;
  }
  ASSERT_TRUE(scored) << "the puck reached the goal's trigger";
  EXPECT_EQ(lamp->currentGoalCount, 1);
  EXPECT_TRUE(lamp->valo->enabled());
  frame(130);
  EXPECT_LT((puckObject->transform().position() - puck->startSpot).magnitude(), 0.5f) << "back on the centre spot";
}

TEST_F(MechanicsStages, APlayerSlidingIntoTheBoardsIsStoppedAndWreckedByTheBlockerInsideThem) {
  enter("hockey");
  GameObject* car = gm->player.get();
  // Across the rink from the south board, heading for it.
  GameObject* board = engine.find("Board_Blocker_0");
  ASSERT_NE(board, nullptr);
  const Vec3 at = board->transform().position();
  car->transform().setPosition({at.x, 0.3f, at.z + (at.z < 0 ? 8.0f : -8.0f)});
  car->transform().setRotation(Euler(0, at.z < 0 ? 180.0f : 0.0f, 0));
  EXPECT_FALSE(gm->gameOver);
  bool over = false;
  for (int i = 0; i < 240 && !over; ++i) {
    frame();
    over = gm->gameOver;
  }
  EXPECT_TRUE(over) << "the round ended at the boards";
  EXPECT_TRUE(gm->godmode) << "stopped by a blocker, not by a hit";
}

TEST_F(MechanicsStages, TheLakeHasTwelveSheetsOnItsCounterOverADeepBasin) {
  enter("finland");
  IceCounterCS* lake = engine.findObjectOfType<IceCounterCS>();
  ASSERT_NE(lake, nullptr);
  EXPECT_EQ(lake->total, 12);
  for (const Ref<IceDropCS>& s : lake->iceCount) {
    ASSERT_NE(s.get(), nullptr);
    EXPECT_EQ(s->achieveCounter.get(), lake);
    EXPECT_EQ(s->gameObject().layer(), 8);
    EXPECT_TRUE(s->gameObject().compareTag("Snow"));
    ASSERT_NE(s->getComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(s->getComponent<Rigidbody>()->isKinematic());
    // Under the sheet's middle the first thing below the ice lies more than 5 units down.
    const Vec3 top = s->transform().position() + Vec3{0, -0.6f, 0};
    auto hit = Physics::raycast(top, Vec3::down(), 50, 1u << 8, Physics::TriggerRule::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_GT(hit->distance, 5.0f);
  }
  EXPECT_EQ(lake->achievementID, "JarviAvattu");
}

TEST_F(MechanicsStages, TheBeachRadarReadsThePlayersMeter) {
  enter("beach");
  SpeedingValue* meter = gm->player->getComponent<SpeedingValue>();
  ASSERT_NE(meter, nullptr) << "the speed meter on the beach";
  SpeedRadarCS* radar = engine.findObjectOfType<SpeedRadarCS>();
  ASSERT_NE(radar, nullptr);
  ASSERT_NE(radar->teksti.get(), nullptr);
  meter->nopeus = 31.25f;
  radar->OnTriggerEnter(gm->player->getComponent<Collider>());
  EXPECT_EQ(radar->teksti->text, "31.2");
}

}  // namespace
}  // namespace zuvo::test
