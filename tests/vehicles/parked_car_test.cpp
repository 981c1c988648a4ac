// Parked cars: they wait where they stand, break up when something runs into
// them, and become the player's car when the driver on foot takes one.
#include <algorithm>

#include "driving_test_support.h"
#include "platform/physics/collision.h"
#include "vehicles/skidmarker_cs.h"

namespace zuvo::test {
namespace {

// Exercises the car controller in its parked state: waiting, being hit, and being taken over
// through StartEngine. The helper parked puts a waiting car near the origin, and touch feeds a
// hand-built contact straight into the controller, so no real crash has to be staged. The tests
// run a frame after creating a car before they act on it, and another after a contact so that its
// consequences can take effect. Both stage names share one flat scene, which leaves the stage name
// as the difference between them.
class ParkedCar : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"mall", "driving_flat"}, {"desert", "driving_flat"}});
  }
  CarCtrlCS* parked(const std::string& templateName = "vehicle_police") {
    GameObject* source = engine.scenes().loadTemplate(templateName);
    InstantiateOptions options;
    options.position = Vec3{0, 0.05f, 0};
    // The object is created inactive so that parked can be set before the controller wakes up.
    // Activated first, it would come up as a car being driven.
    options.startInactive = true;
    GameObject* car = engine.instantiate(*source, options);
    car->getComponent<CarCtrlCS>()->parked = true;
    car->setActive(true);
    return car->getComponent<CarCtrlCS>();
  }
  void touch(CarCtrlCS& car, const std::string& name, const std::string& tag, int layer) {
    GameObject* other = engine.createObject(name);
    other->setTag(tag);
    other->setLayer(layer);
    other->transform().setPosition({2, 0.5f, 0});
    // Only the other object, the contact count and one point are filled in. The point at x = 1
    // lies halfway between the car at 0 and the object at 2.
    Collision c;
    c.gameObject = other;
    c.contactCount = 1;
    c.points[0].point = {1, 0.5f, 0};
    car.OnCollisionEnter(c);
  }
};

TEST_F(ParkedCar, WaitsWhereItStandsWithoutClaimingThePlayerOrTheSteering) {
  CarCtrlCS* player = spawn("vehicle_car", {20, 0.05f, 0});
  frame();
  // 123 is a marker value. Starting an engine writes the car's own turnSpeed here, so the marker
  // surviving shows that the parked car left the steering alone.
  pad->steerSpeed = 123;
  CarCtrlCS* car = parked();
  frame(120);
  EXPECT_EQ(car->gameObject().tag(), "Parked");
  EXPECT_EQ(gm->player.get(), &player->gameObject());
  EXPECT_EQ(gm->target.get(), &player->gameObject());
  EXPECT_EQ(pad->steerSpeed, 123);
  EXPECT_NEAR(car->transform().position().z, 0, 0.01f);
  EXPECT_TRUE(car->skids.skidL->parked) << "a parked car lays no marks";
}

TEST_F(ParkedCar, BreaksUpIntoHarmlessPiecesWhenSomethingRunsIntoItAndTheRoundGoesOn) {
  CarCtrlCS* car = parked();
  frame();
  // The root and a copy of the part list are taken before the contact, because the controller that
  // car points to is gone afterwards.
  GameObject& root = car->gameObject();
  const std::vector<ObjectRef> parts = car->myParts;
  touch(*car, "Police", "Enemy", 0);
  frame();
  EXPECT_EQ(root.getComponent<CarCtrlCS>(), nullptr) << "the controller is gone";
  EXPECT_EQ(root.getComponent<Rigidbody>(), nullptr);
  EXPECT_EQ(root.getComponent<Collider>(), nullptr);
  EXPECT_EQ(root.layer(), 15);
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(parts.empty());
  for (const ObjectRef& part : parts) {
    SCOPED_TRACE(part->name());
    EXPECT_EQ(part->layer(), 15);
    // Pieces tagged "Parked" would look stealable to the driver on foot although
    // no controller is left to start: the debris is harmless "Score" instead.
    EXPECT_EQ(part->tag(), "Score");
    EXPECT_NE(part->getComponent<Rigidbody>(), nullptr);
  }
  EXPECT_EQ(root.transform().find("skidLeft"), nullptr);
  EXPECT_EQ(engine.find("skidSandLeft"), nullptr);
  EXPECT_NE(engine.find("Explosion(Clone)"), nullptr);
  EXPECT_FALSE(gm->gameOver);
  EXPECT_EQ(roundsEnded, 0);
}

TEST_F(ParkedCar, TheGroundWrecksDriversAndTheThiefOnFootDoNotBreakIt) {
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    int layer;
    bool driverWalking;
  };
  const Case cases[] = {
      {"the ground", "Ground", "Ground", 8, false},
      {"a wreck", "Wreck", "Score", 11, false},
      {"a driver", "driver", "Untagged", 0, false},
      // The runner's own contact steals the car; whichever side hears the contact first.
      {"the thief on foot", "PELAAJA_DUMMY(Clone)", "Player", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CarCtrlCS* car = parked();
    frame();
    // For the last case the flag marks the driver as being on foot, which makes the contact a
    // theft in progress instead of a crash.
    gm->dummyIsWalking = c.driverWalking;
    touch(*car, c.name, c.tag, c.layer);
    frame();
    // Compares the pointer itself, so the original controller must still be attached; the lines
    // below may then safely read through car.
    ASSERT_EQ(car->gameObject().getComponent<CarCtrlCS>(), car);
    EXPECT_TRUE(car->parked);
    EXPECT_FALSE(car->bump);
    EXPECT_EQ(car->gameObject().layer(), 0);
    // The flag is reset and the car removed, since the next case parks its own car on the same
    // spot.
    gm->dummyIsWalking = false;
    engine.destroy(&car->gameObject());
    frame();
  }
}

TEST_F(ParkedCar, TakenByTheDriverItBecomesThePlayersCarAndDrivesOff) {
  CarCtrlCS* car = parked("vehicle_police");
  frame();
  // A leftover steering input, there to show that taking the car resets it to 0 further down.
  pad->steer = 0.8f;
  settings().setInt("StolenCars", 3);
  car->gameObject().setTag("Player");  // the runner retags it
  car->StartEngine();
  EXPECT_FALSE(car->parked);
  EXPECT_EQ(gm->currentVehicle, "POLICE");
  EXPECT_EQ(gm->target.get(), &car->gameObject());
  // Registered as the player, so whoever follows the player follows the car,
  // not the runner that is about to go.
  EXPECT_EQ(gm->player.get(), &car->gameObject());
  EXPECT_EQ(pad->steer, 0);
  EXPECT_EQ(pad->steerSpeed, car->turnSpeed);
  EXPECT_EQ(settings().getInt("StolenCars"), 4);
  EXPECT_FALSE(car->skids.skidL->parked);
  EXPECT_FALSE(car->skids.skidR->parked);
  frame(60);
  EXPECT_GT(car->transform().position().z, 3) << "it starts from standstill and drives";
}

TEST_F(ParkedCar, OnAStageWithoutTyreMarksAStolenCarStillLaysNone) {
  // The stage is entered before the car is created. The skids then stay parked even after
  // StartEngine, whereas on "mall" the same call releases them.
  enterStage("desert");
  CarCtrlCS* car = parked();
  frame();
  car->StartEngine();
  EXPECT_TRUE(car->skids.skidL->parked);
  EXPECT_TRUE(car->skids.skidR->parked);
}

TEST_F(ParkedCar, TheTwentiethToTwentyFourthStolenCarsEachRequestTheThiefsFeat) {
  // The stored count is the one before the theft, so 19 stands for the twentieth car and 23 for
  // the twenty-fourth. The range runs two past either end: 17, 18, 24 and 25 must request nothing.
  for (int before = 17; before <= 25; ++before) {
    SCOPED_TRACE(before);
    // Cleared for each round of the loop, so that a request made for the previous car is not
    // counted again.
    services->calls.clear();
    settings().setInt("StolenCars", before);
    CarCtrlCS* car = parked("vehicle_car");
    frame();
    car->StartEngine();
    const bool requested = std::count(services->calls.begin(), services->calls.end(), "unlock achievement_cleptomaniac") == 1;
    EXPECT_EQ(requested, before >= 19 && before <= 23);
    EXPECT_EQ(settings().getInt("StolenCars"), before + 1);
    engine.destroy(&car->gameObject());
    frame();
  }
}

}  // namespace
}  // namespace zuvo::test
