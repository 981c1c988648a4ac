// How the player car is wrecked: a hard contact wrecks it once and ends the
// round; harmless contacts never do; blockers, bullets and falls; and what a
// car without a body or without skid children does.
#include <algorithm>

#include "driving_test_support.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/skidmarker_cs.h"

namespace zuvo::test {
namespace {

// Drives a car into trouble on three stages: one with a wall, one with props on the way and one
// open. Contacts and bullets set the car's bump flag, and a following frame turns it into the
// wreck that sets stopAll and ends the round, so tests run a frame between the cause and the
// check.
class CarWreck : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"mall", "driving_wall"}, {"props", "driving_props"}, {"open", "driving_flat"}});
  }
  // Frames until the round is over, at most `limit`.
  int runUntilGameOver(int limit = 900) {
    // Returns the frames used. A result equal to the limit counts as failure, which is why callers
    // assert that it is below 900, or 15 seconds.
    int n = 0;
    while (!gm->gameOver && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
};

TEST_F(CarWreck, AHardContactWrecksTheCarOnceAndEndsTheRound) {
  CarCtrlCS* car = spawn("vehicle_car");
  // A score of 3 on a stored count of 4 gives 7. The count is read again two seconds later, when a
  // second wreck would have made it 10.
  gm->score = 3;
  settings().setInt("WreckedCarCount", 4);
  ASSERT_LT(runUntilGameOver(), 900) << "the car drives into the wall";
  frame();  // the wreck is carried out at the top of the next frame
  EXPECT_TRUE(car->stopAll);
  EXPECT_EQ(roundsEnded, 1);
  EXPECT_EQ(settings().getInt("WreckedCarCount"), 7) << "the round's score is added to the lifetime count";
  EXPECT_EQ(car->gameObject().layer(), 15);
  EXPECT_EQ(car->getComponent<Rigidbody>(), nullptr);
  ASSERT_EQ(car->myParts.size(), 5u) << "the body and four tyres";
  for (const ObjectRef& part : car->myParts) {
    SCOPED_TRACE(part->name());
    EXPECT_EQ(part->layer(), 15);
    EXPECT_EQ(part->tag(), "Untagged") << "the player's pieces keep their tag";
    const Rigidbody* body = part->getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Fixed masses, 200 for "kori" and 50 for a tyre, unlike the wheel-physics vehicles, whose
    // parts share the mass of the whole.
    EXPECT_EQ(body->mass(), part->name() == "kori" ? 200 : 50);
    EXPECT_NE(part->getComponent<Collider>(), nullptr);
    EXPECT_EQ(part->transform().parent(), &car->transform()) << "the pieces stay children of the car";
  }
  EXPECT_EQ(car->skids.skidLeft->transform().parent(), nullptr) << "the marks stay in the world";
  EXPECT_EQ(car->skids.skidRight->transform().parent(), nullptr);
  ASSERT_NE(engine.find("Explosion(Clone)"), nullptr);

  // Taken after the wreck has been carried out; any movement in the 120 frames that follow would
  // mean that the car is still being driven.
  const Vec3 wreckAt = car->transform().position();
  frame(120);
  EXPECT_EQ(roundsEnded, 1) << "wrecked once";
  EXPECT_EQ(settings().getInt("WreckedCarCount"), 7);
  EXPECT_NEAR((car->transform().position() - wreckAt).magnitude(), 0, 1e-4f) << "no longer driven";
  int explosions = 0;
  // The explosion's flash is gone by now; its smoke stays for 10 s.
  for (GameObject* o : engine.findGameObjectsWithTag("Untagged")) explosions += o->name() == "Explosion_Smoke(Clone)";
  EXPECT_EQ(explosions, 1);
}

// Two proofs that the props did nothing: the car got beyond 60 along the track, and the log names
// the wall as what wrecked it. The capture starts before the car does.
TEST_F(CarWreck, TheGroundWreckageAndDriversAreHarmless) {
  enterStage("props");
  LogCapture log;
  CarCtrlCS* car = spawn("vehicle_car");
  ASSERT_LT(runUntilGameOver(), 900);
  frame();
  EXPECT_GT(car->transform().position().z, 60) << "it drove past the cone, the driver and the ramp";
  EXPECT_TRUE(log.contains("wrecked (hit Wall)"));
}

// Contacts as the physics step reports them, built by hand: the rules for
// every kind of object, with and without the front shield.
class CarContacts : public CarWreck {
 protected:
  // Fills in just the fields these tests need. The point is given in the car's space and turned
  // into a world position, so the rows hold wherever the car stands. Without a point the contact
  // count keeps its default, which covers the contact that reports none.
  Collision contactWith(GameObject& other, const CarCtrlCS& car, std::optional<Vec3> localPoint) {
    Collision c;
    c.gameObject = &other;
    if (localPoint) {
      c.contactCount = 1;
      c.points[0].point = car.transform().transformPoint(*localPoint);
    }
    return c;
  }
  // A bare object with no collider added, so physics does not report contacts of its own and the
  // hand-made one is the single cause of what the test sees.
  GameObject* thing(const std::string& name, const std::string& tag, int layer) {
    GameObject* o = engine.createObject(name);
    o->setTag(tag);
    o->setLayer(layer);
    o->transform().setPosition({0, 0.5f, 3});
    return o;
  }
};

TEST_F(CarContacts, WhatWrecksTheCar) {
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    int layer;
    bool shield;
    std::optional<Vec3> point;  // in the car's space
    bool roundOver;
    bool wrecks;
  };
  // The three points stand for front, side and rear. Two more rows narrow down the shield's front
  // cone: (0.59, 0.8) is about 36.4 degrees off straight ahead and is shielded, (0.62, 0.78) is
  // about 38.5 degrees off and wrecks.
  const Vec3 ahead{0, 0.5f, 3}, side{2.5f, 0.5f, 0}, behind{0, 0.5f, -3};
  const Case cases[] = {
      {"the ground", "Ground", "Ground", 8, false, ahead, false, false},
      {"a ground-layer ramp tagged otherwise", "Ramp", "Untagged", 8, false, ahead, false, false},
      {"wreckage", "Wreck", "Score", 11, false, ahead, false, false},
      {"a driver", "driver", "Untagged", 0, false, ahead, false, false},
      {"a wall", "Wall", "Untagged", 0, false, ahead, false, true},
      {"a pursuer", "Police", "Enemy", 0, false, ahead, false, true},
      {"a pursuer after the round", "Police", "Enemy", 0, false, ahead, true, false},
      {"shield: a pursuer ahead", "Police", "Enemy", 0, true, ahead, false, false},
      {"shield: a prop ahead", "Cone", "Breakable", 0, true, ahead, false, false},
      {"shield: a pursuer at the side", "Police", "Enemy", 0, true, side, false, true},
      {"shield: a pursuer behind", "Police", "Enemy", 0, true, behind, false, true},
      {"shield: just inside the front cone", "Police", "Enemy", 0, true, Vec3{0.59f, 0, 0.8f}, false, false},
      {"shield: just outside the front cone", "Police", "Enemy", 0, true, Vec3{0.62f, 0, 0.78f}, false, true},
      {"shield: a wall ahead", "Wall", "Untagged", 0, true, ahead, false, true},
      {"shield: a tank ahead", "Tank", "Tank", 0, true, ahead, false, true},
      {"shield: a contact without points", "Police", "Enemy", 0, true, std::nullopt, false, true},
  };
  enterStage("open");
  CarCtrlCS* car = spawn("vehicle_car");
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag stays set once a contact has wrecked the car, so it is cleared for each row. No
    // frame runs inside the loop, so a set flag is never carried out and one car serves the whole
    // table.
    car->bump = false;
    car->frontShield = c.shield;
    gm->gameOver = c.roundOver;
    GameObject* other = thing(c.name, c.tag, c.layer);
    car->OnCollisionEnter(contactWith(*other, *car, c.point));
    EXPECT_EQ(car->bump, c.wrecks);
    engine.destroy(other);
  }
}

// The objects lie in different directions, one along x and one behind, so that overwriting the
// stored point would show. No frame runs between the two calls, which keeps them in the same step.
TEST_F(CarContacts, ASecondContactInTheSameStepChangesNothing) {
  enterStage("open");
  CarCtrlCS* car = spawn("vehicle_car");
  frame();
  GameObject* first = thing("Wall", "Untagged", 0);
  first->transform().setPosition({10, 0, 0});
  GameObject* second = thing("Police", "Enemy", 0);
  second->transform().setPosition({0, 0, -10});
  car->OnCollisionEnter(contactWith(*first, *car, Vec3{1, 0.5f, 0}));
  const Vec3 towardFirst = car->cPoint;
  car->OnCollisionEnter(contactWith(*second, *car, Vec3{0, 0.5f, -2}));
  EXPECT_EQ(car->cPoint, towardFirst);
  EXPECT_NEAR(towardFirst.x, 1, 0.01f);
}

// Both templates carry a front shield, but the monster's rams are not counted. Fifteen contacts go
// five past the tenth, so an unlock that repeated would show up as more than one call.
TEST_F(CarContacts, TheBulldozersTenthFrontalRamOnAPursuerEarnsItsFeatOnce) {
  enterStage("open");
  struct Case {
    const char* templateName;
    int hitsCounted;
    int unlocks;
  };
  for (const Case& c : {Case{"vehicle_bulldozer", 15, 1}, Case{"vehicle_monster", 0, 0}}) {
    SCOPED_TRACE(c.templateName);
    // The recorded calls and the stored key are cleared together, so the second template starts
    // without traces of the first.
    services->calls.clear();
    settings().deleteKey("BlueCollarHero");
    CarCtrlCS* car = spawn(c.templateName);
    frame();
    ASSERT_TRUE(car->frontShield);
    GameObject* police = thing("Police", "Enemy", 0);
    for (int i = 1; i <= 15; ++i) {
      car->OnCollisionEnter(contactWith(*police, *car, Vec3{0, 0.5f, 3}));
      // Checked inside the loop, since after the last ram it could no longer be told whether the
      // unlock came too early.
      if (i == 9) {
        EXPECT_TRUE(services->calls.empty()) << "nine rams earn nothing";
      }
    }
    EXPECT_FALSE(car->bump);
    EXPECT_EQ(car->bulldozerHits, c.hitsCounted);
    EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "unlock achievement_blue_collar_hero"), c.unlocks);
    engine.destroy(police);
    // The car is destroyed and a frame is run before the next one is spawned in the same place.
    engine.destroy(&car->gameObject());
    frame();
  }
}

TEST_F(CarWreck, ABlockerStopsTheCarAndWrecksItAfterItsTimer) {
  enterStage("open");
  CarCtrlCS* car = spawn("vehicle_car");
  frame(240);
  car->gameObject().sendMessage("Blocker", 0);
  EXPECT_TRUE(car->blocked);
  EXPECT_TRUE(gm->blocked);
  EXPECT_TRUE(gm->godmode);
  EXPECT_EQ(car->rb->constraints(), RigidbodyConstraints::None) << "blockers release the body";
  const float before = car->speed;
  frame();
  // One frame takes 1.2/60, or 2 percent, off the speed: 10 becomes 9.8.
  EXPECT_NEAR(car->speed, before * (1 - 1.2f / 60), 1e-3f);
  frame(52);  // 53 frames: the 0.9 s are not yet up
  EXPECT_FALSE(car->stopAll);
  EXPECT_FALSE(gm->gameOver);
  // The timer of 0.9 s is 54 frames. After 1 + 52 = 53 nothing may have happened; four more bring
  // it to 57, which leaves room for rounding in the summed frame times.
  frame(4);
  EXPECT_TRUE(car->stopAll);
  EXPECT_TRUE(gm->gameOver);
  EXPECT_EQ(car->gameObject().layer(), 15);
}

TEST_F(CarWreck, ABlockedCarIsNotWreckedWhenTheRoundEndsMeanwhile) {
  enterStage("open");
  CarCtrlCS* car = spawn("vehicle_car");
  frame(120);
  car->Blocker();
  frame(10);
  // The round ends 10 frames into the timer. The 120 frames after it go well past the 54 the timer
  // needs, so an unchanged layer and one ended round show that the pending wreck was dropped.
  gm->GameOver();
  frame(120);
  EXPECT_FALSE(car->stopAll);
  EXPECT_EQ(car->gameObject().layer(), 0);
  EXPECT_EQ(roundsEnded, 1);
}

TEST_F(CarWreck, BulletsWreckTheCarUnlessTheRoundIsOver) {
  enterStage("open");
  CarCtrlCS* car = spawn("vehicle_car");
  frame(30);
  // Set directly, without ending the round through the manager, so that the same car can be hit
  // again once the flag is cleared.
  gm->gameOver = true;
  car->gameObject().sendMessage("GotHit", 1);
  EXPECT_FALSE(car->bump);
  gm->gameOver = false;
  car->gameObject().sendMessage("GotHit", 1);
  EXPECT_TRUE(car->bump);
  frame();
  EXPECT_TRUE(car->stopAll);
  EXPECT_TRUE(gm->gameOver);
}

TEST_F(CarWreck, FallingBelowMinusFiveWrecksTheCarInThatSameFrame) {
  enterStage("open");
  CarCtrlCS* car = spawn("vehicle_car");
  frame(30);
  // Just 0.2 below the limit. A single frame is enough because the fall does not wait for a
  // contact to be reported first.
  car->transform().setPosition({0, -5.2f, 0});
  frame();
  EXPECT_TRUE(car->stopAll);
  EXPECT_TRUE(gm->gameOver);
}

// A car built in code: a collider, a body part and nothing else.
GameObject* bareCar(Engine& engine, bool withBody) {
  GameObject* car = engine.createObject("Bare");
  // Assembled while inactive, so that the car wakes with its collider, body part and, if wanted,
  // rigid body already in place.
  car->setActive(false);
  car->transform().setPosition({0, 0.05f, 0});
  if (withBody) car->addComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);
  BoxCollider* box = car->addComponent<BoxCollider>();
  box->setSize({1.8f, 1.4f, 4});
  box->setCenter({0, 0.7f, 0});  // the pivot at the bottom: the ground probe reaches the ground
  GameObject* body = engine.createObject("kori");
  body->transform().setParent(&car->transform(), false);
  body->addComponent<MeshFilter>()->mesh = "box";
  body->addComponent<MeshRenderer>();
  car->addComponent<CarCtrlCS>();
  car->setActive(true);
  return car;
}

TEST_F(CarWreck, ACarWithoutARigidBodyLogsItAndStillDrivesAndWrecks) {
  enterStage("open");
  // Created before the car, because the message is expected as soon as the car has been built,
  // before a frame has run.
  LogCapture log;
  CarCtrlCS* car = bareCar(engine, false)->getComponent<CarCtrlCS>();
  EXPECT_TRUE(log.contains("rigidbody missing! Bare"));
  frame(30);
  // Blocking normally releases the body's constraints, so this call and the hit after it check
  // that both manage without a rigid body.
  car->Blocker();
  car->GotHit();
  frame();
  EXPECT_TRUE(car->stopAll);
  EXPECT_TRUE(gm->gameOver);
  ASSERT_EQ(car->myParts.size(), 1u);
  // The wreck gives the piece a body of its own even though the car never had one.
  EXPECT_NE(car->myParts[0]->getComponent<Rigidbody>(), nullptr);
}

TEST_F(CarWreck, ACarWithoutSkidChildrenOrTrailTemplatesLaysNoMarksAndWrecksNormally) {
  enterStage("open");
  // Cleared before the cars are made, since the markers and their trails are checked straight
  // after spawning, with no frame in between.
  gm->skidSandPrefab = nullptr;
  gm->skidSnowPrefab = nullptr;
  CarCtrlCS* bare = bareCar(engine, true)->getComponent<CarCtrlCS>();
  // Ten to the side of the bare car, to keep the two from touching while both turn right.
  CarCtrlCS* noTrails = spawn("vehicle_car", {10, 0.05f, 0});
  EXPECT_FALSE(bare->skids.skidL);
  ASSERT_TRUE(noTrails->skids.skidL) << "markers even without trails";
  EXPECT_FALSE(noTrails->skids.skidmarksLeft[0]);
  hold(Key::Right);
  frame(60);
  EXPECT_TRUE(bare->skidOnConcrete) << "it would mark the ground";
  bare->GotHit();
  frame();
  EXPECT_TRUE(bare->stopAll);
  EXPECT_TRUE(gm->gameOver);
  engine.destroy(&bare->gameObject());  // its pieces would keep touching it
  startRound();  // the next round, for the other car
  noTrails->GotHit();
  frame();
  EXPECT_TRUE(noTrails->stopAll);
}

}  // namespace
}  // namespace zuvo::test
