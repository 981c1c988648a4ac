// Seated drivers and ragdolls: the driver of a wrecked car is thrown out
// once, the ragdoll lands on the stage, rises and is replaced by a standing
// figure; what is missing from a ragdoll is skipped, never a crash.
#include <cmath>
#include <utility>

#include "on_foot_test_support.h"
#include "platform/math/quaternion.h"
#include "vehicles/driver_parked.h"
#include "vehicles/dummy_guide.h"
#include "vehicles/human_ctrl_driver_cs.h"
#include "vehicles/ragdoll_cs.h"
#include "vehicles/ragdoll_force_cs.h"
#include "vehicles/ragdoll_rise_cs.h"

namespace zuvo::test {
namespace {

// The tests get a ragdoll in two ways: by wrecking or ending the round of a car from carToTheWall,
// or by sending "DriverOut" to its seated driver. They then follow it through theRagdoll and
// countHarmless.
class Ragdolls : public OnFootTest {
 protected:
  // The car driving straight at the north wall; its seated driver.
  HumanCtrlDriverCS* carToTheWall(float z = 30) {
    // The wall stands at z = 60, so the default start leaves a 30 m run, while -40 leaves 100 m
    // and keeps the crash out of a short test.
    CarCtrlCS* car = spawn("vehicle_car", {0, 0.05f, z});
    HumanCtrlDriverCS* seated = car->getComponentInChildren<HumanCtrlDriverCS>();
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. A null
    // is passed on to the caller.
    EXPECT_NE(seated, nullptr);
    return seated;
  }
  // Null stands for no ragdoll as well as for more than one, so a caller's check against null
  // proves there is exactly one.
  RagdollCS* theRagdoll() {
    std::vector<RagdollCS*> all = engine.findObjectsOfType<RagdollCS>();
    return all.size() == 1 ? all.front() : nullptr;
  }
};

TEST_F(Ragdolls, TheDriverOfAWreckedCarIsThrownOutOnceAndLandsWithinTheStage) {
  carToTheWall();
  int frames = 0;
  // The limit of 600 frames, ten seconds, makes a car that never crashes fail the test instead of
  // hanging it.
  while (!gm->gameOver && frames < 600) {
    frame();
    ++frames;
  }
  ASSERT_TRUE(gm->gameOver) << "the car never reached the wall";
  frame(2);
  RagdollCS* ragdoll = theRagdoll();
  ASSERT_NE(ragdoll, nullptr) << "one ragdoll";
  // A reference that turns false when the object is destroyed; the plain pointer would dangle once
  // the standing figure has taken the ragdoll's place.
  ObjectRef ragdollObject(&ragdoll->gameObject());
  seconds(1.8f);  // flopping, before it rises
  ASSERT_TRUE(ragdollObject);
  EXPECT_EQ(engine.findObjectsOfType<RagdollCS>().size(), 1u) << "thrown once";
  for (const ObjectRef& bone : ragdoll->bones) {
    // A bone entry may be empty or carry no body; only those with a Rigidbody are measured.
    const Rigidbody* body = bone ? bone->getComponent<Rigidbody>() : nullptr;
    if (!body) continue;
    SCOPED_TRACE(bone->name());
    const Vec3 p = bone->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The walls are at 60 m, so half a metre inside them still counts as within the stage.
    EXPECT_LT(std::fabs(p.x), 59.5f);
    EXPECT_LT(std::fabs(p.z), 59.5f);
    EXPECT_GT(p.y, -0.2f) << "on the ground, not through it";
    EXPECT_LT(p.y, 2.5f) << "landed";
  }
  seconds(2);
  EXPECT_FALSE(ragdollObject) << "risen and replaced";
  EXPECT_EQ(countHarmless("Figure_Standing(Clone)"), 1);
  seconds(2);
  EXPECT_EQ(engine.findObjectsOfType<RagdollCS>().size(), 0u) << "never a second throw";
}

TEST_F(Ragdolls, ADriverOfAComputerVehicleStaysSeatedAtTheEndOfTheRoundButGoesOnDriverOut) {
  struct Case {
    bool isNPC;
    bool driverOut;
    size_t ragdolls;
  };
  // The end of the round throws out the player's driver but not a computer's, and "DriverOut"
  // throws out the computer's as well.
  const Case cases[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.isNPC) + std::to_string(c.driverOut));
    // Each case loads the stage anew, so a ragdoll from the case before is not counted.
    enterStage("mall");
    HumanCtrlDriverCS* seated = carToTheWall(-40);  // far from the wall
    // Set before the first frame, so the driver never runs with the wrong role.
    seated->isNPC = c.isNPC;
    frame();
    endRoundAt(3);
    if (c.driverOut) seated->gameObject().sendMessage("DriverOut");
    frame(3);
    EXPECT_EQ(engine.findObjectsOfType<RagdollCS>().size(), c.ragdolls);
    EXPECT_EQ(seated->ragdollMade, c.ragdolls == 1);
  }
}

TEST_F(Ragdolls, AMissingChestBodyOrBoneOrStandingFigureIsSkipped) {
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, which is why the cases reach
    // the engine through Engine::current() and not through the fixture.
    void (*damage)(GameObject& ragdollCopy);
  };
  const Case cases[] = {
      {"no chest body", [](GameObject& r) { Engine::current().destroy(r.transform().find("Armature/spine/chest")->gameObject().getComponent<Rigidbody>()); }},
      {"no chest", [](GameObject& r) { Engine::current().destroy(&r.transform().find("Armature/spine/chest")->gameObject()); }},
      {"no standing figure", [](GameObject& r) { r.getComponent<RagdollCS>()->driver = nullptr; }},
      {"not animated", [](GameObject& r) { r.getComponent<RagdollCS>()->animated = false; }},
      {"no rise on the hips", [](GameObject& r) { Engine::current().destroy(r.transform().find("Armature/hips")->gameObject().getComponent<RagdollRiseCS>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enterStage("mall");
    LogCapture log;
    // A damaged copy of the game's ragdoll serves as the template.
    InstantiateOptions inactive;
    // The copy stays inactive while it is damaged and used as a template, so it does not act as a
    // ragdoll itself.
    inactive.startInactive = true;
    GameObject* broken = engine.instantiate(*engine.scenes().loadTemplate("ragdoll"), inactive);
    c.damage(*broken);
    frame();
    HumanCtrlDriverCS* seated = carToTheWall(-40);
    seated->ragdoll = broken;
    frame();
    seated->gameObject().sendMessage("DriverOut");
    frame(3);
    // The damaged template is in the scene too, so the thrown ragdoll is told apart by address.
    // theRagdoll() would return null if the search found both.
    RagdollCS* ragdoll = nullptr;
    for (RagdollCS* r : engine.findObjectsOfType<RagdollCS>())
      if (&r->gameObject() != broken) ragdoll = r;
    ASSERT_NE(ragdoll, nullptr);
    // Both lists must stay the same length even when a bone is gone, so that an index means the
    // same bone in each.
    EXPECT_EQ(ragdoll->positions.size(), ragdoll->bones.size()) << "the standing pose is recorded for every bone";
    EXPECT_FALSE(ragdoll->bones.empty());
    // Long enough for the whole course of flopping, rising and replacement, so each missing part
    // is met at the step that would use it.
    seconds(4);
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("exception"), std::string::npos) << line;
  }
}

TEST_F(Ragdolls, TheRiseBlendNeverLosesItsWayNearTheOppositeQuaternion) {
  const Quat q = Euler(10, 40, -20);
  // A quaternion and its negative describe the same rotation. Blending straight between the two
  // passes through nearly zero length, where normalizing gives garbage, so these targets sit on or
  // near that point.
  const Quat targets[] = {
      Quat{-q.x, -q.y, -q.z, -q.w},                  // the same rotation, written negated
      Quat{-q.x + 1e-4f, -q.y, -q.z, -q.w + 1e-4f},  // nearly so
      Euler(10, 220, -20),                            // far off
      Quat{-0.2f, 0.7f, 0.1f, -0.68f},                // negative w hemisphere
  };
  for (const Quat& target : targets) {
    // The second and fourth targets are not exactly of unit length; the fourth has a squared
    // length of about 1.002.
    const Quat t = Normalize(target);
    SCOPED_TRACE(testing::Message() << t.x << " " << t.y << " " << t.z << " " << t.w);
    Quat current = q;
    float lastAngle = Angle(current, t);
    for (int step = 0; step < 120; ++step) {
      // 120 steps of 2/60 stand for two seconds at 60 frames per second.
      current = blendRotationToward(current, t, 2.0f / 60);
      ASSERT_TRUE(std::isfinite(current.x) && std::isfinite(current.w));
      const float length = std::sqrt(Dot(current, current));
      ASSERT_NEAR(length, 1, 1e-4f);
      const float angle = Angle(current, t);
      // The slack of 0.001 degrees only absorbs rounding. A blend that took the long way round
      // would first increase the angle.
      ASSERT_LE(angle, lastAngle + 1e-3f) << "heads the short way, never away";
      lastAngle = angle;
    }
    EXPECT_LT(lastAngle, 20) << "close after two seconds";
  }
}

TEST_F(Ragdolls, ThePressOfPRaisesAtOnce) {
  HumanCtrlDriverCS* seated = carToTheWall(-40);
  frame();
  seated->gameObject().sendMessage("DriverOut");
  frame(2);
  RagdollCS* ragdoll = theRagdoll();
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_FALSE(ragdoll->unragging);
  // The key goes down within the frame's input pump, as a real press does.
  bool press = true;
  inputModule->setEventPump([this, &press] {
    // std::exchange hands out true on the first pump and false afterwards, so the key is down for
    // a single frame.
    inputModule->input().state().setKey(Key::P, std::exchange(press, false));
  });
  frame();
  // The pump holds a reference to the local variable press, so it must be removed before the test
  // returns.
  inputModule->setEventPump({});
  EXPECT_TRUE(ragdoll->unragging);
  ragdoll->Rise();  // a second request changes nothing
  seconds(1.1f);
  EXPECT_EQ(engine.findObjectsOfType<RagdollCS>().size(), 0u);
  EXPECT_EQ(countHarmless("Figure_Standing(Clone)"), 1);
}

TEST_F(Ragdolls, AFreshRagdollIsPushedForwardAndALittleUpOnce) {
  GameObject* o = engine.createObject("Pushed");
  o->transform().setPosition({0, 5, 0});
  o->transform().setRotation(Euler(0, 90, 0));  // facing +x
  // Inactive while it is put together, so that the push, given once at the start, finds the body,
  // its mass and the power already set.
  o->setActive(false);
  Rigidbody* body = o->addComponent<Rigidbody>();
  body->setMass(10);
  // Without gravity the upward speed stays at 0.6 * 100 / 10 = 6 and can be checked some frames
  // later.
  body->setUseGravity(false);
  o->addComponent<RagdollForceCS>()->power = 100;
  o->setActive(true);
  frame(2);
  const Vec3 v = body->velocity();
  EXPECT_NEAR(v.x, 10, 0.05f) << "impulse 100 on 10 kg along its forward";
  EXPECT_NEAR(v.y, 6, 0.05f) << "and 0.6 of that upward";
  EXPECT_NEAR(v.z, 0, 0.05f);
  frame(10);
  // A second push would have brought it to 20.
  EXPECT_NEAR(body->velocity().x, 10, 0.05f) << "pushed once";

  GameObject* bodiless = engine.createObject("Bodiless");
  bodiless->addComponent<RagdollForceCS>();
  frame(2);  // nothing to push, nothing happens
}

TEST_F(Ragdolls, AParkedCarsDriverShowsOnlyOnceTheCarIsTaken) {
  CarCtrlCS* car = parkedCar({0, 0.05f, 10});
  GameObject* driver = car->transform().find("driver") ? &car->transform().find("driver")->gameObject() : nullptr;
  ASSERT_NE(driver, nullptr);
  DriverParked* hider = car->gameObject().addComponent<DriverParked>();
  hider->carCtrl = car;
  hider->driver = driver;
  frame(10);
  EXPECT_FALSE(driver->activeSelf());
  car->StartEngine();
  frame();
  EXPECT_TRUE(driver->activeSelf());
  EXPECT_TRUE(hider->isDone);
}

TEST_F(Ragdolls, TheOnFootHintAppearsOnlyWhenTheRoundIsPlayedOnFoot) {
  // 8 is the index of the DUMMY in set 0; the other three are played in vehicles and must show no
  // hint.
  for (int playerCar : {8, 0, 9, 16}) {
    SCOPED_TRACE(playerCar);
    enterStage("mall");
    settings().setInt("PlayerCar", playerCar);
    GameObject* holder = engine.createObject("DummyGuide");
    holder->setActive(false);
    DummyGuide* guide = holder->addComponent<DummyGuide>();
    guide->guide = engine.scenes().loadTemplate("dummy_guide");
    // Activation comes last, after the setting and the guide are in place, because the hint is
    // looked for straight afterwards with no frame in between.
    holder->setActive(true);
    GameObject* shown = engine.find("Dummy_Guide(Clone)");
    EXPECT_EQ(shown != nullptr, playerCar == 8);
    if (shown) {
      EXPECT_NEAR((shown->transform().position() - Vec3{-400, 104.05f, -5}).magnitude(), 0, 1e-4f);
      EXPECT_EQ(shown->layer(), 9);
    }
  }
}

}  // namespace
}  // namespace zuvo::test
