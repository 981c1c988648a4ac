// The built-in driver's choice of key for a vehicle on open ground with an
// obstacle, a gap or a pursuer ahead of it, its fresh start with a new
// vehicle, and its probe's sense of cover from and room left by pursuers.
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/autopilot_probe.h"
#include "app/autopilot_vehicle.h"

#include "app/runner_input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_engine_test.h"

namespace zuvo::test {
namespace {

constexpr Vec3 kCarSize{1.9f, 1.5f, 4.3f};
constexpr Vec3 kBusSize{2.55f, 2.95f, 9.7f};

class AutopilotTest : public PhysicsEngineTest {
 protected:
  // A vehicle at the origin facing +z; its own body never blocks it.
  Transform& vehicle(Vec3 size, Vec3 at = {}) {
    GameObject* v = engine.createObject("Player");
    v->transform().setPosition(at);
    Rigidbody* body = v->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    BoxCollider* box = v->addComponent<BoxCollider>();
    box->setSize(size);
    box->setCenter({0, size.y * 0.5f, 0});
    return v->transform();
  }
  void wall(Vec3 centre, Vec3 size) {
    GameObject* w = engine.createObject("Wall");
    w->transform().setPosition(centre);
    w->addComponent<BoxCollider>()->setSize(size);
  }
  void pursuer(Vec3 at) {
    GameObject* police = engine.createObject("Police");
    police->setTag("Enemy");
    police->transform().setPosition(at);
  }

  InputQueue queue;
  Autopilot pilot{engine, queue};
};

constexpr Vec3 kNone{0, -1, 0};

struct AutopilotCase {
  const char* name;
  Vec3 vehicleSize;
  Vec3 obstacle;  // centre of a 6 x 3 x 1 wall; unused when y < 0
  Vec3 pursuer;   // an "Enemy" car; unused when y < 0
  bool gap;       // two long walls from 30 ahead with a gap 3 wide between them
  Autopilot::Steer expected;
};

class AutopilotChoice : public AutopilotTest, public ::testing::WithParamInterface<AutopilotCase> {};

TEST_P(AutopilotChoice, SteersAwayFromWhatIsAhead) {
  const AutopilotCase& c = GetParam();
  ground(400, 8);
  Transform& v = vehicle(c.vehicleSize);
  if (c.obstacle.y >= 0) wall(c.obstacle, {6, 3, 1});
  if (c.pursuer.y >= 0) pursuer(c.pursuer);
  if (c.gap) {
    wall({-2, 1.5f, 60}, {1, 3, 60});
    wall({2, 1.5f, 60}, {1, 3, 60});
  }
  frame();
  const Autopilot::Steer choice = pilot.decide(v);
  if (c.expected == Autopilot::Steer::None) EXPECT_EQ(choice, Autopilot::Steer::None);
  else if (c.gap) EXPECT_NE(choice, Autopilot::Steer::None) << "a vehicle too wide for the gap must turn away";
  else EXPECT_EQ(choice, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, AutopilotChoice,
    ::testing::Values(AutopilotCase{"OpenGround", kCarSize, kNone, kNone, false, Autopilot::Steer::None},
                      AutopilotCase{"WallAheadToTheRight", kCarSize, {2.5f, 1.5f, 14}, kNone, false, Autopilot::Steer::Left},
                      AutopilotCase{"WallAheadToTheLeft", kCarSize, {-2.5f, 1.5f, 14}, kNone, false, Autopilot::Steer::Right},
                      AutopilotCase{"PursuerAheadToTheRight", kCarSize, kNone, {2, 0, 16}, false, Autopilot::Steer::Left},
                      AutopilotCase{"PursuerAheadToTheLeft", kCarSize, kNone, {-2, 0, 16}, false, Autopilot::Steer::Right},
                      // The gap fits a car's footprint but not a bus's.
                      AutopilotCase{"CarThroughAGap", kCarSize, kNone, kNone, true, Autopilot::Steer::None},
                      AutopilotCase{"BusAtAGap", kBusSize, kNone, kNone, true, Autopilot::Steer::Left}),
    [](const auto& info) { return std::string(info.param.name); });

// A new vehicle (a restarted round) starts without the last vehicle's choice:
// on open ground it drives straight.
TEST_F(AutopilotTest, ANewVehicleStartsAFreshDrive) {
  ground(400, 8);
  Transform& first = vehicle(kCarSize);
  wall({2.5f, 1.5f, 14}, {6, 3, 1});
  frame();
  ASSERT_EQ(pilot.decide(first), Autopilot::Steer::Left);

  engine.destroy(&first.gameObject());
  Transform& second = vehicle(kCarSize, {100, 0, 0});
  frame();
  EXPECT_EQ(pilot.decide(second), Autopilot::Steer::None);
}

// Cover: a pursuer near the vehicle whose straight way to it runs into an
// obstacle (even a knee-high bed) is one the vehicle has cover from, one
// with an obstacle only beside its way is not; with no pursuer near there is
// nothing to take cover from, which is as good as full cover.
struct CoverCase {
  const char* name;
  Vec3 pursuer;
  Vec3 wallCentre;  // unused when y < 0
  Vec3 wallSize;
  float expected;
};

class AutopilotCover : public AutopilotTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(AutopilotCover, CountsPursuersWithAnObstacleInTheirWay) {
  const CoverCase& c = GetParam();
  ground(400, 8);
  Transform& v = vehicle(kCarSize);
  if (c.wallCentre.y >= 0) wall(c.wallCentre, c.wallSize);
  frame();
  const AutopilotVehicle read = readAutopilotVehicle(v);
  const std::vector<Vec3> positions{c.pursuer}, velocities{Vec3{}};
  const Physics::QueryBatch batch;
  const PathProbe probe(read, v, positions, velocities);
  EXPECT_FLOAT_EQ(probe.cover(read.state, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, AutopilotCover,
    ::testing::Values(CoverCase{"OpenGround", {0, 0, -15}, kNone, {}, 0},
                      CoverCase{"WallInBetween", {0, 0, -15}, {0, 1.5f, -8}, {6, 3, 1}, 1},
                      CoverCase{"KneeHighBedInBetween", {4, 0, 14}, {2, 0.3f, 7}, {8, 0.6f, 1.5f}, 1},
                      CoverCase{"WallBesideTheWay", {0, 0, -15}, {6, 1.5f, -8}, {6, 3, 1}, 0},
                      CoverCase{"PursuerFarOffInTheOpen", {0, 0, -40}, kNone, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Room from a pursuer: one standing still (waiting to set off, or parked
// until the vehicle comes near) may start at any moment, so the farther
// ahead the vehicle looks, the less room it leaves; one driving off is
// judged where its course takes it.
struct RoomCase {
  const char* name;
  Vec3 pursuer;
  Vec3 velocity;
  float seconds;
  bool crowded;
};

class AutopilotRoom : public AutopilotTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(AutopilotRoom, AStillPursuerMaySetOffAtAnyMoment) {
  const RoomCase& c = GetParam();
  ground(400, 8);
  Transform& v = vehicle(kCarSize);
  frame();
  const AutopilotVehicle read = readAutopilotVehicle(v);
  const std::vector<Vec3> positions{c.pursuer}, velocities{c.velocity};
  const Physics::QueryBatch batch;
  const PathProbe probe(read, v, positions, velocities);
  EXPECT_EQ(probe.crowded(read.state, c.seconds), c.crowded);
  EXPECT_EQ(probe.room(read.state, c.seconds) < 0, c.crowded);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, AutopilotRoom,
    ::testing::Values(RoomCase{"StillBesideNow", {7, 0, 0}, {}, 0, false},
                      RoomCase{"StillBesideInTwoSeconds", {7, 0, 0}, {}, 2, true},
                      RoomCase{"DrivingOffSideways", {7, 0, 0}, {20, 0, 0}, 1, false},
                      RoomCase{"CloseAndStill", {0, 0, 5}, {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::test
