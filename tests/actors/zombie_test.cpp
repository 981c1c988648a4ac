// Zombies: they rise out of the ground, walk after the player on the
// navigation mesh, burst once when a vehicle runs them down (the player's
// hit lasting one second on the round clock), and never harm the car.
#include <string>

#include "actors/zombie_ctrl.h"
#include "platform/render/animation.h"
#include "pursuit_test_support.h"
#include "support/shipped_stage.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/driving_test_support.h"

namespace zuvo::test {
namespace {

// Puts zombies into a test engine through ZombieCtrl::Rise and judges them by what they leave
// behind. Most tests hand Touched a bare object with a tag and a layer, step a frame, then read
// the round manager's counters and count the blood stains, which are found by their "Score" tag
// and exact clone name. The walking test watches the animation and the distance to the player
// instead, and the last one lets a real car do the touching.
int liveCopies(Engine& engine, const std::string& name) {
  int n = 0;
  engine.forEachWithTag("Score", [&](GameObject& o) {
    n += o.name() == name;
    return true;
  });
  return n;
}

class ZombieTest : public PursuitTest {
 protected:
  void SetUp() override {
    PursuitTest::SetUp();
    addNullRenderer(engine);  // the animation phase runs in the render module
  }
  // `counted` tells the zombie that it holds a place in gm->currentZombies, which its death then
  // gives back. A null from Rise is passed on for the test to assert on.
  ZombieCtrl* zombie(Vec3 at, bool counted = false) {
    GameObject* source = engine.scenes().loadTemplate("zombie");
    EXPECT_NE(source, nullptr);
    GameObject* z = ZombieCtrl::Rise(*source, at, counted);
    return z ? z->getComponent<ZombieCtrl>() : nullptr;
  }
  GameObject* toucher(const std::string& tag, int layer) {
    GameObject* o = engine.createObject("Toucher");
    o->setTag(tag);
    o->setLayer(layer);
    return o;
  }
};

TEST_F(ZombieTest, RisesOutOfTheGroundThenWalksAfterThePlayer) {
  bakeFloor();
  GameObject* player = target({24, 0, 0});
  ZombieCtrl* z = zombie({0, 0, 0});
  ASSERT_NE(z, nullptr);
  const float yaw = z->transform().eulerAngles().y;
  // Angles read back as 0 to 360, so a turn of -111 shows as 249. Both bounds leave half a degree
  // of slack.
  EXPECT_TRUE(yaw <= 110.5f || yaw >= 360 - 111.5f) << "turned by -111..110 degrees: " << yaw;
  frame(12);
  Animation* anim = z->anim.get();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->isPlaying("zom2_resurrection"));
  const Transform* armature = z->transform().find("Armature");
  ASSERT_NE(armature, nullptr);
  EXPECT_LT(armature->position().y, -1.0f) << "still under the ground";

  // Two seconds of clip at speed 0.75 last about 2.7 s, so 4 s leaves over a second to spare.
  seconds(4);
  EXPECT_FALSE(anim->isPlaying("zom2_resurrection")) << "risen after 2 s at speed 0.75";
  EXPECT_NEAR(armature->position().y, 0, 1e-3f);
  EXPECT_EQ(z->zombieType, "walker");
  EXPECT_TRUE(anim->isPlaying("zom2_walk"));
  const float before = flat(z->transform().position(), player->transform().position());
  // At 1.4 m/s it covers about 4.2 m in 3 s, inside the 2.5 to 6 m allowed below and far short of
  // the player 24 m away.
  seconds(3);
  const float after = flat(z->transform().position(), player->transform().position());
  EXPECT_LT(after, before - 2.5f) << "walks toward the player at about 1.4 m/s";
  EXPECT_GT(after, before - 6.0f) << "a shamble, not a run";
}

TEST_F(ZombieTest, OnlyVehiclesOffTheIgnoredLayersBurstIt) {
  struct Case {
    const char* tag;
    int layer;
    bool bursts, rewarded;
  };
  // A vehicle tag alone is not enough: the same "Player" and "Enemy" that burst it on layer 0 do
  // nothing on layers 8, 11, 14 and 15. Only the player's burst is rewarded.
  for (const Case c : {Case{"Player", 0, true, true}, Case{"Enemy", 0, true, false}, Case{"Tank", 0, true, false},
                       Case{"Player", 15, false, false}, Case{"Enemy", 11, false, false}, Case{"Enemy", 8, false, false},
                       Case{"Player", 14, false, false}, Case{"Score", 0, false, false},
                       Case{"Untagged", 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.tag << " on layer " << c.layer);
    // A new round for each case puts zombiescore back to 0; the second case expects 0 right after
    // the first scored 1.
    startRound();
    ZombieCtrl* z = zombie({0, 0, 0});
    // The reference turns false once the object is destroyed, when `z` itself may no longer be
    // used.
    ObjectRef zombieObject(&z->gameObject());
    frame();
    z->Touched(toucher(c.tag, c.layer));
    frame();
    EXPECT_EQ(!zombieObject, c.bursts);
    EXPECT_EQ(gm->zombiescore, c.rewarded ? 1 : 0);
    EXPECT_EQ(liveCopies(engine, "BloodStain(Clone)"), c.rewarded ? 1 : 0) << "the player's stain";
    EXPECT_EQ(liveCopies(engine, "BloodStainDark(Clone)"), c.bursts && !c.rewarded ? 1 : 0) << "anyone else's";
    // Survivors and stains must go before the next case, or its stain counts would include them.
    if (zombieObject) engine.destroy(zombieObject.get());
    engine.forEachWithTag("Score", [&](GameObject& o) {
      engine.destroy(&o);
      return true;
    });
    frame();
  }
}

TEST_F(ZombieTest, BurstsOnceHoweverManyTouchesCome) {
  gm->currentZombies = 5;
  ZombieCtrl* counted = zombie({0, 0, 0}, true);
  frame();
  GameObject* car = toucher("Player", 0);
  // All four calls come before the next frame, while the zombie object still exists, so it has to
  // remember that it has burst. A second burst would show as a score of 2, a count of 3 or a dark
  // stain.
  counted->Touched(car);
  counted->Touched(car);
  counted->Touched(toucher("Enemy", 0));
  counted->Kill();
  frame();
  EXPECT_EQ(gm->zombiescore, 1) << "one reward";
  EXPECT_EQ(gm->currentZombies, 4) << "counted off once";
  EXPECT_EQ(liveCopies(engine, "BloodStain(Clone)"), 1);
  EXPECT_EQ(liveCopies(engine, "BloodStainDark(Clone)"), 0);

  ZombieCtrl* uncounted = zombie({5, 0, 0}, false);
  frame();
  uncounted->Touched(car);
  frame();
  EXPECT_EQ(gm->currentZombies, 4) << "a zombie no spawner counted frees no place";
}

TEST_F(ZombieTest, ThePlayersHitLastsOnTheRoundClockAndNotBeforeTheStart) {
  ZombieCtrl* early = zombie({0, 0, 0});
  ObjectRef earlyObject(&early->gameObject());
  gm->gameStarted = false;
  early->Touched(toucher("Player", 0));
  frame();
  EXPECT_TRUE(earlyObject) << "the player is ignored before the round starts";
  gm->gameStarted = true;

  seconds(2);
  const float clock = gm->time;
  early->Touched(toucher("Player", 0));
  seconds(1);
  EXPECT_FALSE(earlyObject);
  // With 10 on the clock at the touch, it must read 12 a second later: one added for the hit, one
  // elapsed.
  EXPECT_NEAR(gm->time, clock + 1 + 1, 0.05f) << "a second for the zombie, a second of driving, and it stays";
  // One and not two, as the touch before the start was not counted either.
  EXPECT_EQ(settings().getInt("ZombieKillCount"), 1);

  gm->GameOver();
  const float final = gm->time;
  gm->AddRoundTime(5);
  EXPECT_EQ(gm->time, final) << "nothing is added once the round is over";
}

class ZombieUnderTheCar : public DrivingTest {};

TEST_F(ZombieUnderTheCar, TheCarRunsItDownUnharmed) {
  useStages({{"mall", "driving_flat"}});
  CarCtrlCS* car = spawn("vehicle_car");
  GameObject* source = engine.scenes().loadTemplate("zombie");
  ASSERT_NE(source, nullptr);
  // Touched is not called here: the car has to reach the zombie at z = 14 by itself and be past z
  // = 20 within 3 s.
  ObjectRef z(ZombieCtrl::Rise(*source, {0, 0, 14}, false));
  ASSERT_TRUE(z);
  seconds(3);
  EXPECT_FALSE(z) << "the car burst it";
  EXPECT_EQ(gm->zombiescore, 1);
  EXPECT_FALSE(car->stopAll) << "and drives on";
  EXPECT_FALSE(car->bump);
  EXPECT_GT(car->transform().position().z, 20);
  EXPECT_FALSE(gm->gameOver);
}

}  // namespace
}  // namespace zuvo::test
