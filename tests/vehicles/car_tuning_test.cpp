// The handling sheet: each vehicle kind drives with its own row, kinds
// without a row with the default one; the round starts from standstill.
#include "vehicles/car_tuning.h"

#include "driving_test_support.h"

namespace zuvo::test {
namespace {

struct Row {
  CarType type;
  CarTuning expected;
};

// A sample of the sheet: the default row through kinds that have none, the
// rows whose values are stored as the nearest float (2.87, 68.8), and the
// rows that lay no marks.
const Row kRows[] = {
    {CarType::CAR, {2, 0.95f, 11.3f, 1.1f, 0.14f, 4.65f, 185, false}},
    {CarType::DUMMY, {2, 0.95f, 11.3f, 1.1f, 0.14f, 4.65f, 185, false}},
    {CarType::STREETBIKE, {2, 0.95f, 11.3f, 1.1f, 0.14f, 4.65f, 185, false}},
    {CarType::MOON_BUGGY, {2, 0.95f, 11.3f, 1.1f, 0.14f, 4.65f, 185, false}},
    {CarType::MUSCLE, {2, 1, 15, 1.5f, 2, 5.5f, 150, false}},
    {CarType::RV, {2.87f, 2, 10, 0.5f, 1.5f, 3.4f, 130, false}},
    {CarType::POLICE, {2.1f, 1.8f, 12, 0.8f, 2, 6, 68.8f, false}},
    {CarType::BULLDOZER, {3, 2.6f, 2, 1, 1, 1.9f, 90, true}},
    {CarType::ICE_CLEANER, {2, 0.99f, 14, 0.4f, 0.8f, 2.3f, 80, true}},
    {CarType::ATV, {4, 2, 4.8f, 0.9f, 1, 3.4f, 40, true}},
    {CarType::CROSSBIKE, {4.5f, 1.7f, 10, 0.6f, 5, 7, 175, false}},
    {CarType::BIG_RIG, {3.5f, 2.4f, 6.4f, 0.2f, 0.4f, 2.7f, 72, false}},
};

TEST(CarTuningSheet, KindsWithoutARowAndNumbersOutsideTheEnumUseTheDefaultRow) {
  for (int index : {-1, 8, 35, 36, 37, 38, 39, 40, 1000}) {
    SCOPED_TRACE(index);
    const CarTuning& row = tuningFor(index);
    EXPECT_EQ(row.friction, 2);
    EXPECT_EQ(row.speed, 11.3f);
    EXPECT_EQ(row.turnSpeed, 4.65f);
    EXPECT_EQ(row.angleLimit, 185);
  }
}

class CarTuningOnTheCar : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"mall", "driving_flat"}, {"hockey", "driving_flat"}});
  }
};

TEST_F(CarTuningOnTheCar, EachKindGetsItsRowAndStartsFromStandstill) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(carTypeName(r.type)));
    CarCtrlCS* car = spawnAs("vehicle_car", r.type);
    EXPECT_EQ(car->carIndex, static_cast<int>(r.type));
    EXPECT_EQ(car->friction, r.expected.friction);
    EXPECT_EQ(car->sideFriction, r.expected.sideFriction);
    EXPECT_EQ(car->speed, r.expected.speed);
    EXPECT_EQ(car->acceleration, r.expected.acceleration);
    EXPECT_EQ(car->deceleration, r.expected.deceleration);
    EXPECT_EQ(car->turnSpeed, r.expected.turnSpeed);
    EXPECT_EQ(car->angleLimit, r.expected.angleLimit);
    EXPECT_EQ(car->noSkidmarks, r.expected.noSkidmarks);
    frame();  // the car starts
    EXPECT_EQ(car->initSpeed, r.expected.speed);
    EXPECT_EQ(car->initFriction, r.expected.friction);
    EXPECT_LT(car->speed, 0.5f) << "every round starts from standstill";
    EXPECT_FLOAT_EQ(pad->steerSpeed, r.expected.turnSpeed) << "the steering eases at the car's turn rate";
    engine.destroy(&car->gameObject());
    frame();
  }
}

TEST_F(CarTuningOnTheCar, OnTheIceRinkHandlingIsSlipperyButSteeringKeepsTheTunedRate) {
  enterStage("hockey");
  struct Case {
    CarType type;
    float turnOnIce;
  };
  // BUBBLE's 3.4 halves to 1.7, below the floor of 2.3; SEDAN's 6.2 halves to 3.1.
  for (const Case& c : {Case{CarType::BUBBLE, 2.3f}, Case{CarType::SEDAN, 3.1f}}) {
    CarCtrlCS* car = spawnAs("vehicle_car", c.type);
    const float tuned = car->turnSpeed;
    frame();
    EXPECT_FLOAT_EQ(car->turnSpeed, c.turnOnIce);
    EXPECT_FLOAT_EQ(pad->steerSpeed, tuned);
    EXPECT_EQ(car->sideFriction, 0.99f);
    EXPECT_EQ(car->acceleration, 0.4f);
    EXPECT_EQ(car->deceleration, 0.8f);
    EXPECT_TRUE(car->noSkidmarks);
    engine.destroy(&car->gameObject());
    frame();
  }
}

}  // namespace
}  // namespace zuvo::test
