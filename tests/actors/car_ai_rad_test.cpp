// The rammer on a real mesh with real contacts: it turns and charges at the
// player, a contact wrecks it once (score, crash, wreck body) and it comes
// back at its start point after 0.6 to 2.2 s; a blast's "Bump" wrecks it for
// good exactly once, however many arrive and whatever state it is in.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "actors/car_ai_rad.h"
#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer_component.h"
#include "stage/destroy_soon_cs.h"

namespace zuvo::test {
namespace {

class RammerTest : public PursuitTest {
 protected:
  CarAIRad* rammer(Vec3 at, float yaw = 0, bool respawn = true, const std::string& name = "road_warrior") {
    GameObject* car = spawn(name, at, yaw, [respawn](GameObject& c) { c.getComponent<CarAIRad>()->respawn = respawn; });
    return car->getComponent<CarAIRad>();
  }
  // A solid "Player" the rammer can hit.
  GameObject* playerBox(Vec3 at) {
    GameObject* p = wall(at + Vec3{0, 0.75f, 0}, {2, 1.5f, 4}, "PlayerCar");
    p->setTag("Player");
    return p;
  }
  int wrecksLeft(const std::string& name = "ROAD_WARRIOR_WRECK(Clone)") const {
    int n = 0;
    for (GameObject* o : engine.findGameObjectsWithTag("Score")) n += o->name() == name;
    return n;
  }
  static bool shown(const CarAIRad& car) {
    for (Renderer* r : car.gameObject().getComponentsInChildren<Renderer>(true))
      if (!r->enabled()) return false;
    return true;
  }
};

// Each shipped rammer: road warrior, pickup rammer and raider.
class ShippedRammer : public RammerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedRammer, TurnsRoundAndChargesIntoThePlayerThenComesBackAtItsStart) {
  const std::string name = GetParam();
  bakeFloor();
  playerBox({0, 0, 25});
  CarAIRad* car = rammer({0, 0, -10}, 180, true, name);  // facing away from the player
  ASSERT_TRUE(runUntil([&] { return car->bump; }, 10)) << "never reached the player";
  EXPECT_EQ(gm->score, 1);
  EXPECT_EQ(gm->thisRoundWrecks, 1);
  EXPECT_EQ(gm->currentEnemies, 0);
  std::string wreckName = name + "_wreck";
  for (char& ch : wreckName) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(wrecksLeft(wreckName + "(Clone)"), 1) << "a wreck body where it crashed";
  EXPECT_LT(flat(car->transform().position(), {0, 0, -10}), 0.01f) << "waits at its start point";
  EXPECT_FALSE(shown(*car));
  EXPECT_FALSE(car->getComponent<Collider>()->enabled()) << "inert while it waits";

  seconds(0.55f);
  EXPECT_TRUE(car->bump) << "not back before 0.6 s";
  ASSERT_TRUE(runUntil([&] { return !car->bump; }, 1.7f)) << "back by 2.2 s";
  EXPECT_TRUE(shown(*car));
  EXPECT_TRUE(car->getComponent<Collider>()->enabled());
  EXPECT_EQ(gm->score, 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedRammer, ::testing::Values("road_warrior", "pickup_rammer", "raider"));

TEST_F(RammerTest, SteersTowardsATargetOutsideItsDeadZoneOnly) {
  struct Case {
    const char* where;
    Vec3 target;
    bool right, left;
  };
  const Case cases[] = {
      {"45 degrees right", {20, 0, 20}, true, false},
      {"45 degrees left", {-20, 0, 20}, false, true},
      {"10 degrees right", {5.3f, 0, 30}, false, false},
  };
  bakeFloor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    GameObject* t = target(c.target);
    CarAIRad* car = rammer({0, 0, -2});
    car->speed = 0;  // stays put while it aims
    car->turnSpeed = 0;  // and keeps its heading
    seconds(0.3f);
    EXPECT_EQ(car->goRight, c.right);
    EXPECT_EQ(car->goLeft, c.left);
    engine.destroy(&car->gameObject());
    engine.destroy(t);
    frame();
  }
}

TEST_F(RammerTest, HardSteeringCostsGripOnlyBelowTheSlideAngleLimit) {
  bakeFloor();
  CarAIRad* car = rammer({0, 0, 0});
  car->speed = 0;
  // The aim step clears the request each frame (the agent has no goal), so
  // hold it as a player would hold a key.
  for (int i = 0; i < 240; ++i) {
    car->goRight = true;
    car->curVel = car->transform().forward() * 2.0f;  // no slide
    frame();
  }
  EXPECT_NEAR(car->steer, 1, 0.01f);
  EXPECT_NEAR(car->friction, 1.5f, 0.05f) << "grip falls to 1.5 at full steering";
  seconds(2);
  EXPECT_NEAR(car->friction, 2.0f, 0.01f) << "and recovers once it stops steering";
  // Sliding sideways (past 68.8 degrees) while steering hard, the grip holds at 2.
  for (int i = 0; i < 120; ++i) {
    car->goRight = true;
    car->curVel = car->transform().right() * 2.0f;
    frame();
  }
  EXPECT_NEAR(car->friction, 2.0f, 0.01f) << "a slide past the angle limit recovers the grip";
}

// "Bump" wrecks for good; once wrecked, by a contact or an earlier "Bump",
// further ones change nothing: no second point, crash or wreck body, and a
// car waiting to come back still comes back.
TEST_F(RammerTest, ABumpWrecksOnceWhateverCameBefore) {
  struct Case {
    const char* first;
    bool contactFirst;
    bool comesBack;
  };
  const Case cases[] = {{"a contact", true, true}, {"a bump", false, false}};
  bakeFloor();
  float side = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Each car drives off on its own side, away from the other.
    CarAIRad* car = rammer({30 * side, 0, -30 * side}, 90 * side);
    side = -side;
    frame(10);
    const int scoreBefore = gm->score;
    const int wrecksBefore = wrecksLeft();
    if (c.contactFirst) {
      car->Respawn();
    } else {
      car->gameObject().sendMessage("Bump");
    }
    for (int i = 0; i < 3; ++i) car->gameObject().sendMessage("Bump");
    EXPECT_EQ(gm->score, scoreBefore + 1);
    EXPECT_EQ(wrecksLeft(), wrecksBefore + 1);
    seconds(2.4f);
    if (c.comesBack) {
      ASSERT_NE(car->gameObject().getComponent<CarAIRad>(), nullptr);
      EXPECT_FALSE(car->bump) << "the pending comeback went ahead";
      EXPECT_TRUE(car->gameObject().compareTag("Enemy"));
    } else {
      EXPECT_TRUE(car->gameObject().compareTag("Explodable"));
    }
    EXPECT_EQ(gm->score, scoreBefore + 1);
  }
}

TEST_F(RammerTest, AWreckForGoodWithoutAWreckBodyHandsItsPartsToTheWreckLayerAndClearsAway) {
  bakeFloor();
  CarAIRad* car = rammer({0, 0, 0}, 0, false);
  car->crashedCar = ObjectRef();
  GameObject& o = car->gameObject();
  frame(5);
  o.sendMessage("Bump");
  frame();
  EXPECT_EQ(o.getComponent<CarAIRad>(), nullptr) << "the behaviour is gone";
  EXPECT_NE(o.getComponent<DestroySoonCS>(), nullptr);
  EXPECT_TRUE(o.compareTag("Explodable"));
  for (Transform* child : o.transform().children()) {
    EXPECT_EQ(child->gameObject().layer(), 11) << child->gameObject().name();
    EXPECT_TRUE(child->gameObject().compareTag("Score"));
  }
  seconds(6.5f);
  EXPECT_FALSE(o.activeSelf()) << "deactivated 4 to 6 s later";
}

TEST_F(RammerTest, AfterTheRoundAChasingRammerHeadsHomeAndSlowsTowardsFour) {
  bakeFloor();
  target({0, 0, 40});
  CarAIRad* car = rammer({0, 0, -35});
  seconds(1.5f);
  ASSERT_GT(flat(car->transform().position(), {0, 0, -35}), 10);
  endRoundAt(3);
  seconds(4);
  EXPECT_NEAR(car->speed, 4, 0.4f);
  NavMeshAgent* agent = car->navMeshComponent.get();
  ASSERT_TRUE(agent->destination().has_value());
  EXPECT_LT(flat(*agent->destination(), {0, 0, -35}), 0.5f);
}

TEST_F(RammerTest, AGunKillWrecksItAfterTheDelayAsAContactWould) {
  bakeFloor();
  CarAIRad* car = rammer({10, 0, 10});
  frame(10);
  car->gameObject().sendMessage("Kill", 0.15f);
  frame(6);
  EXPECT_FALSE(car->bump);
  frame(4);
  EXPECT_TRUE(car->bump);
  EXPECT_EQ(gm->score, 1);
}

}  // namespace
}  // namespace zuvo::test
