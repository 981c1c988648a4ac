// The player car on flat ground: it speeds up by itself to its top speed and
// turns the way the steering says; a car whose round ended for another
// reason stops where it is.
#include "driving_test_support.h"
#include "platform/math/mathf.h"

namespace zuvo::test {
namespace {

// Each test spawns the vehicle_car template on a stage made from a driving fixture, steps the
// engine frame by frame and reads the controller's public fields back. Sixty frames make one
// second. Steering goes in as key events through hold and release, so it passes the input module
// and the steering manager before it reaches the car. The steering manager outlives the cars, so a
// test that spawns in a loop has to let its state settle as well as destroy the car.
class CarDriving : public DrivingTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it adds the modules and sets the template folder that useStages
    // loads from.
    DrivingTest::SetUp();
    useStages({{"mall", "driving_flat"}});
  }
};

TEST_F(CarDriving, SpeedsUpSmoothlyToItsTopSpeedAndSnapsToIt) {
  CarCtrlCS* car = spawn("vehicle_car");
  // The first frame starts the controller, which takes the tuned speed as initSpeed and drops the
  // speed to near zero. Read before it, last would hold the top speed and the first comparison
  // would fail.
  frame();
  float last = car->speed;
  bool snapped = false;
  // Ten seconds at most. The exact comparison below can succeed because the last step assigns the
  // top speed instead of easing toward it.
  for (int i = 0; i < 600 && !snapped; ++i) {
    frame();
    EXPECT_GE(car->speed, last) << "frame " << i;
    EXPECT_LE(car->speed, car->initSpeed);
    last = car->speed;
    snapped = car->speed == car->initSpeed;
  }
  EXPECT_TRUE(snapped) << "the speed snaps to the top speed once within 0.1 of it";
  EXPECT_EQ(car->initSpeed, 11.3f);
  EXPECT_TRUE(car->grounded);

  // At top speed the car covers grip x top speed metres a second, straight ahead.
  const Vec3 before = car->transform().position();
  frame(60);
  const Vec3 moved = car->transform().position() - before;
  // Grip 2 times 11.3 m/s over one second gives 22.6 metres.
  EXPECT_NEAR(moved.z, 2 * 11.3f, 0.3f);
  EXPECT_NEAR(moved.x, 0, 1e-3f);
  EXPECT_NEAR(car->transform().position().y, 0, 0.1f) << "the car stays on the ground";
  EXPECT_FALSE(car->stopAll);
}

TEST_F(CarDriving, TurnsTheWayTheSteeringSays) {
  struct Case {
    Key key;
    float sign;  // +1: the heading turns right (yaw grows)
  };
  for (const Case& c : {Case{Key::Right, 1}, Case{Key::D, 1}, Case{Key::Left, -1}, Case{Key::A, -1}}) {
    SCOPED_TRACE(std::string(keyName(c.key)));
    CarCtrlCS* car = spawn("vehicle_car");
    frame(90);
    const float yaw = yawOf(*car);
    const Vec3 at = car->transform().position();
    hold(c.key);
    frame(30);
    release(c.key);
    // DeltaAngle gives the short signed way round, so a turn across 0 still counts: from 0 to 330
    // is -30, and times the sign -1 that is 30.
    EXPECT_GT(DeltaAngle(yaw, yawOf(*car)) * c.sign, 20);
    EXPECT_GT((car->transform().position().x - at.x) * c.sign, 1) << "the car swings to that side";
    const Vec3 e = car->transform().eulerAngles();
    EXPECT_NEAR(DeltaAngle(0, e.x), 0, 1e-3f) << "no pitch";
    EXPECT_NEAR(DeltaAngle(0, e.z), 0, 1e-3f) << "no roll";
    engine.destroy(&car->gameObject());
    // Without this pause the next car would start with steering left over from this key.
    frame(30);  // the steering eases back
  }
}

TEST_F(CarDriving, WhenTheRoundEndsForAnotherReasonTheCarStopsWhereItIsUnwrecked) {
  CarCtrlCS* car = spawn("vehicle_car");
  frame(120);
  gm->GameOver();  // the player left from the pause screen
  // Read with no frame in between, so even one more driven frame would show up as movement.
  const Vec3 at = car->transform().position();
  const float speed = car->speed;
  frame(60);
  EXPECT_NEAR((car->transform().position() - at).magnitude(), 0, 1e-3f);
  // Over 60 frames the speed shrinks by 1 - 2/60 each time, leaving about 0.13 of it, under the
  // 0.2 allowed.
  EXPECT_LT(car->speed, speed * 0.2f) << "eases toward 0 at rate 2 per second";
  // A wreck sets stopAll, moves the car to layer 15 and removes its body; these three checks show
  // that none of that ran.
  EXPECT_FALSE(car->stopAll);
  EXPECT_EQ(car->gameObject().layer(), 0);
  EXPECT_NE(car->getComponent<Rigidbody>(), nullptr);
}

TEST_F(CarDriving, OnHardGroundSharpSteeringLaysMarksThroughBothSkidMarkers) {
  CarCtrlCS* car = spawn("vehicle_car");
  frame(60);
  CarSkidHooks& skids = car->skids;
  ASSERT_TRUE(skids.skidL && skids.skidR);
  EXPECT_FALSE(skids.skidL->parked);
  EXPECT_FALSE(skids.skidL->skidding) << "straight at speed";
  hold(Key::Right);
  frame(30);  // the steering value passes 0.7
  EXPECT_GT(car->steer, 0.7f);
  EXPECT_TRUE(car->skidOnConcrete);
  EXPECT_TRUE(skids.skidL->skidding);
  EXPECT_TRUE(skids.skidR->skidding);
  for (const auto* side : {&skids.skidmarksLeft, &skids.skidmarksRight})
    for (const Ref<ParticleSystem>& trail : *side) {
      ASSERT_TRUE(trail);
      EXPECT_FALSE(trail->isEmitting()) << "no sand or snow here";
    }
  EXPECT_EQ(skids.skidSandLeftPrefab->name(), "skidSandLeft");
  EXPECT_EQ(skids.skidSnowRightPrefab->name(), "skidSnowRight");
  EXPECT_EQ(skids.skidSandLeftPrefab->transform().parent(), &car->transform());
}

class CarOnSand : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"beach", "driving_sand"}});
  }
  // An empty reference counts as not emitting, so a missing trail fails the positive check instead
  // of crashing.
  static bool emitting(const Ref<ParticleSystem>& p) { return p && p->isEmitting(); }
};

TEST_F(CarOnSand, SandPlaysTheSandTrailsUnlessTheChaseCameraIsOn) {
  for (bool chase : {false, true}) {
    SCOPED_TRACE(chase ? "chase camera" : "classic camera");
    // Set before the car spawns and not undone afterwards, so the classic pass has to come first.
    // Here the value 0 is what turns the chase camera on.
    if (chase) settings().setInt("ThirdPersonMode", 0);
    CarCtrlCS* car = spawn("vehicle_car");
    frame(30);
    EXPECT_TRUE(car->grounded);
    EXPECT_EQ(car->sandSnow, !chase);
    EXPECT_FALSE(car->skidOnConcrete);
    // Slot 0 on each side is the trail that plays on sand; slot 1 stays silent in both passes.
    EXPECT_EQ(emitting(car->skids.skidmarksLeft[0]), !chase);
    EXPECT_EQ(emitting(car->skids.skidmarksRight[0]), !chase);
    EXPECT_FALSE(emitting(car->skids.skidmarksLeft[1]));
    EXPECT_FALSE(emitting(car->skids.skidmarksRight[1]));
    engine.destroy(&car->gameObject());
    frame();
  }
}

}  // namespace
}  // namespace zuvo::test
