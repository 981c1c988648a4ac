// NavMeshAgent in a running engine on stages built by code: planner-only
// agents steering a body, a crowd closing on a moving target, the crowd's
// capacity, agents that leave mid-path, placement on enable, and pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "nav_engine_test.h"
#include "platform/math/quaternion.h"

namespace zuvo::test {
namespace {

// Gives agents destinations, steps whole engine frames, then checks object positions against what
// the crowd reports, so the agent component, the crowd and physics are tested together. Movement
// shows only after frames have run, so a test sets the destination first and steps afterwards,
// with seconds() counting 60 frames to the second. Stages are boxes on a floor whose top is at y =
// 0, and the floor is made before the agents that have to be placed on it.
class NavModuleAgents : public NavEngineTest {};

// Drives its body at the agent's desired velocity, as the game's planners do.
class PlannerDriver : public Component {
 public:
  // Both lookups are used unchecked, so the driver needs an agent and a body on its own object.
  // The vertical part is dropped to keep the steering level.
  void FixedUpdate() override {
    const Vec3 v = getComponent<NavMeshAgent>()->desiredVelocity();
    getComponent<Rigidbody>()->setVelocity({v.x, 0, v.z});
  }
};

// Runs the same car in two phases: first without a driver, to show that the agent leaves the
// object alone, then with PlannerDriver, to show that the desired velocity is enough to get round
// the wall.
TEST_F(NavModuleAgents, APlannerOnlyAgentSteersABodyThatPhysicsMoves) {
  floor(60);
  wall({0, 1, 0}, {2, 2, 12});
  GameObject* car = engine.createObject("Car");
  car->transform().setPosition({-10, 0.5f, 0});
  Rigidbody* body = car->addComponent<Rigidbody>();
  body->setUseGravity(false);
  // With gravity off and height frozen, the car keeps y = 0.5 without resting on the floor, which
  // the last check relies on.
  body->setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  car->addComponent<BoxCollider>()->setSize({0.8f, 0.8f, 0.8f});
  NavMeshAgent* planner = car->addComponent<NavMeshAgent>();
  planner->setUpdatePosition(false);
  // The car's origin is 0.5 m above the floor, so this offset puts the agent's foot at y = 0.
  planner->setBaseOffset(0.5f);
  planner->setSpeed(5);
  planner->setStoppingDistance(0.5f);

  const Vec3 goal{10, 0.5f, 0};
  ASSERT_TRUE(planner->setDestination(goal));
  frame(2);  // the path is planned and the crowd steers
  const nav::PathResult path = Navigation::calculatePath(car->transform().position(), goal);
  // Three corners or more mean that the path bends; a straight way through the wall would have
  // only a start and an end.
  ASSERT_GE(path.corners.size(), 3u);
  Vec3 leg = path.corners[1] - path.corners[0];
  leg.y = 0;
  const Vec3 wish = planner->desiredVelocity();
  ASSERT_GT(wish.magnitude(), 0.5f);
  // Both vectors are scaled to length 1, so the dot product is the cosine of the angle between
  // them: above 0.9 is within about 26 degrees.
  EXPECT_GT(Dot(wish * (1 / wish.magnitude()), leg * (1 / leg.magnitude())), 0.9f) << "not along the first leg";
  // The agent never moves its object: without a driver the car stays put.
  const Vec3 parked = car->transform().position();
  // Half a second at 5 m/s could carry a free agent about 2.5 m, far beyond the 0.3 m allowed
  // here.
  for (int i = 0; i < 30; ++i) {
    frame();
    EXPECT_LT(flat(planner->nextPosition(), parked), 0.3f) << "the agent walked off without its car";
  }
  EXPECT_LT(Distance(car->transform().position(), parked), 1e-3f);

  car->addComponent<PlannerDriver>();
  float widest = 0;
  // The frame limit ends the loop if the car gets stuck. The 1 m goal circle is wider than the
  // stopping distance of 0.5 m, so a car that stops short still counts as arrived.
  for (int i = 0; i < 900 && flat(car->transform().position(), goal) > 1.0f; ++i) {
    frame();
    const Vec3 p = car->transform().position();
    widest = std::max(widest, std::fabs(p.z));
    // Re-anchored every frame: the agent stays with its car.
    EXPECT_LT(flat(planner->nextPosition(), p), 0.6f) << "frame " << i;
  }
  EXPECT_LT(flat(car->transform().position(), goal), 1.0f);
  // The wall ends at z = 6 and z = -6, so a larger sideways distance shows that the car went round
  // an end.
  EXPECT_GT(widest, 6.0f);
  EXPECT_NEAR(car->transform().position().y, 0.5f, 1e-3f);
}

TEST_F(NavModuleAgents, AHundredAgentsCloseOnAMovingTarget) {
  floor(120);
  std::vector<NavMeshAgent*> agents;
  std::vector<float> startDistance;
  for (int i = 0; i < 100; ++i) {
    // Agents start in a ring 35 to 45 m from the origin. The target stays on an 8 m circle, so
    // each one begins at least 27 m away and has room to close in by 15 m.
    const float a = static_cast<float>(i) * 2.399963f, r = 35.0f + 10.0f * static_cast<float>(i % 7) / 6.0f;
    agents.push_back(agent("Zombie", {r * std::cos(a), 0, r * std::sin(a)}, 4.0f));
  }
  auto targetAt = [](int f) {
    const float t = static_cast<float>(f) / 60.0f * 0.25f;  // 2 m/s on an 8 m circle
    return Vec3{8 * std::cos(t), 0, 8 * std::sin(t)};
  };
  for (NavMeshAgent* a : agents) startDistance.push_back(flat(a->transform().position(), targetAt(0)));
  for (int f = 0; f < 900; ++f) {
    // The goal is replaced on each frame, so agents must keep making progress while their paths
    // are being planned again.
    for (NavMeshAgent* a : agents) ASSERT_TRUE(a->setDestination(targetAt(f)));
    frame();
  }
  const Vec3 target = targetAt(900);
  float sum = 0, nearest = 1e9f;
  for (size_t i = 0; i < agents.size(); ++i) {
    const Vec3 p = agents[i]->transform().position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    EXPECT_TRUE(agents[i]->isOnNavMesh());
    EXPECT_LT(flat(p, target), startDistance[i] - 15.0f) << "agent " << i << " did not close in";
    sum += flat(p, target);
    // Starting at i + 1 compares each pair once and never an agent with itself.
    for (size_t j = i + 1; j < agents.size(); ++j)
      nearest = std::min(nearest, flat(p, agents[j]->transform().position()));
  }
  EXPECT_LT(sum / 100.0f, 10.0f) << "mean distance to the target";
  EXPECT_GT(nearest, 0.6f) << "agents piled onto each other (radius 0.5 each)";
}

// Asks for 260 places on a 3 m grid, wide enough that agents of radius 0.5 do not touch, so only
// the capacity of 256 can keep the last four off the mesh.
TEST_F(NavModuleAgents, AgentsPastTheCrowdsCapacityAreOffTheMesh) {
  floor(80);
  LogCapture log;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 260; ++i)
    agents.push_back(agent("Zombie", {-30.0f + 3.0f * static_cast<float>(i % 20), 0, -30.0f + 3.0f * static_cast<float>(i / 20)}));
  int on = 0;
  for (NavMeshAgent* a : agents) on += a->isOnNavMesh();
  EXPECT_EQ(on, 256);
  NavMeshAgent* late = agents.back();
  EXPECT_FALSE(late->isOnNavMesh());
  EXPECT_FALSE(late->setDestination({0, 0, 0}));
  EXPECT_FALSE(late->hasPath());
  int full = 0;
  for (const std::string& l : log.lines) full += l.find("crowd is full") != std::string::npos;
  EXPECT_EQ(full, 1) << "logged once, not per agent";

  // A freed place takes the next agent that is enabled.
  engine.destroy(&agents.front()->gameObject());
  // The frame lets the destruction finish before the late agent asks for the place.
  frame();
  // Placement happens on enabling, so an agent that was refused has to be switched off and on to
  // try again.
  late->setEnabled(false);
  late->setEnabled(true);
  EXPECT_TRUE(late->isOnNavMesh());
  EXPECT_TRUE(late->setDestination({0, 0, 0}));
}

// The order must match the names in leaveName, which uses the value as an index.
enum class Leave { DestroyObject, DestroyComponent, DeactivateObject, DisableComponent };

class NavAgentLeavesMidPath : public NavModuleAgents, public ::testing::WithParamInterface<Leave> {};

TEST_P(NavAgentLeavesMidPath, TheCrowdLetsGoAndNothingIsWrittenToIt) {
  floor(60);
  NavMeshAgent* walker = agent("Walker", {-10, 0, 0});
  NavMeshAgent* other = agent("Other", {-10, 0, 5});
  GameObject* object = &walker->gameObject();
  ASSERT_TRUE(walker->setDestination({10, 0, 0}));
  ASSERT_TRUE(other->setDestination({10, 0, 5}));
  seconds(1);
  ASSERT_TRUE(walker->hasPath());
  // Two of the cases destroy what the raw pointers refer to, so the later checks on destroyed
  // things go through these handles.
  const Ref<NavMeshAgent> handle(walker);
  const ObjectRef objectHandle(object);

  switch (GetParam()) {
    case Leave::DestroyObject: engine.destroy(object); break;
    case Leave::DestroyComponent: engine.destroy(walker); break;
    case Leave::DeactivateObject: object->setActive(false); break;
    case Leave::DisableComponent: walker->setEnabled(false); break;
  }
  // Checked before another frame runs, so leaving must take effect inside the call itself.
  EXPECT_EQ(nav->crowd().agentsOnMesh(), 1) << "left the crowd at once";
  const Vec3 otherBefore = other->transform().position();
  seconds(1);
  EXPECT_GT(flat(other->transform().position(), otherBefore), 3.0f) << "the rest of the crowd goes on";

  const bool destroyed = GetParam() == Leave::DestroyObject || GetParam() == Leave::DestroyComponent;
  if (destroyed) {
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(nav->crowd().agentCount(), 1) << "the slot was freed";
    if (GetParam() == Leave::DestroyComponent) {
      ASSERT_NE(objectHandle.get(), nullptr);
      // At 20 m/s² the walker reaches 6 m/s in 0.3 s and is near x = -5 after the first second.
      // Another second of walking would take it past 0, so a negative x shows that it stopped.
      EXPECT_LT(objectHandle->transform().position().x, 0.0f);  // no longer moved
    }
    // The walker is gone in these cases, and the rest of the test uses its raw pointer.
    return;
  }
  const Vec3 stopped = object->transform().position();
  seconds(0.5f);
  EXPECT_EQ(object->transform().position(), stopped) << "an inactive agent moved its object";
  EXPECT_FALSE(walker->setDestination({10, 0, 0}));
  EXPECT_FALSE(walker->isOnNavMesh());
  EXPECT_EQ(nav->crowd().agentCount(), 2) << "kept, off the mesh";

  // Back on: placed where the object is, without the old path.
  object->setActive(true);
  // One of these two calls undoes the case being run; the other repeats a state that already
  // holds.
  walker->setEnabled(true);
  EXPECT_TRUE(walker->isOnNavMesh());
  EXPECT_FALSE(walker->hasPath());
  EXPECT_LT(flat(walker->nextPosition(), stopped), 0.05f);
  EXPECT_TRUE(walker->setDestination({10, 0, 0}));
  seconds(1);
  EXPECT_GT(object->transform().position().x, stopped.x + 3.0f);
}

std::string leaveName(const ::testing::TestParamInfo<Leave>& info) {
  const char* names[] = {"DestroyObject", "DestroyComponent", "DeactivateObject", "DisableComponent"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Nav, NavAgentLeavesMidPath,
                         ::testing::Values(Leave::DestroyObject, Leave::DestroyComponent, Leave::DeactivateObject,
                                           Leave::DisableComponent), leaveName);

TEST_F(NavModuleAgents, EnablingPlacesAnAgentOnlyWithinTwoRadiiOfTheFloor) {
  floor(40);
  struct Case {
    float height, radius;
    bool onMesh;
  } cases[] = {{0.0f, 0.5f, true}, {0.8f, 0.5f, true}, {1.6f, 0.5f, false}, {1.6f, 1.0f, true}, {5.0f, 1.0f, false}};
  // The limit is twice the radius: 0.8 m is within 1.0 for radius 0.5, while 1.6 m is not; radius
  // 1.0 raises the limit to 2.0, so 1.6 m joins and 5 m does not.
  for (const Case& c : cases) {
    GameObject* o = engine.createObject("Hover");
    o->transform().setPosition({3, c.height, 3});
    // Kept inactive while it is set up, so the radius is already in place when activation looks
    // for the floor.
    o->setActive(false);
    NavMeshAgent* a = o->addComponent<NavMeshAgent>();
    a->setRadius(c.radius);
    o->setActive(true);
    EXPECT_EQ(a->isOnNavMesh(), c.onMesh) << "height " << c.height << " radius " << c.radius;
    if (!c.onMesh) {
      // Warped onto the floor it joins; the object comes along.
      EXPECT_TRUE(a->warp({-3, 0, -3}));
      EXPECT_TRUE(a->isOnNavMesh());
      EXPECT_LT(flat(o->transform().position(), {-3, 0, -3}), 0.05f);
    }
    engine.destroy(o);
  }
}

TEST_F(NavModuleAgents, NothingMovesWhileTheFrameTimeIsZero) {
  floor(40);
  NavMeshAgent* walker = agent("Walker", {-5, 0, 0});
  ASSERT_TRUE(walker->setDestination({5, 0, 0}));
  seconds(0.5f);
  Time::setTimeScale(0);
  const Vec3 paused = walker->transform().position();
  seconds(0.5f);
  EXPECT_EQ(walker->transform().position(), paused);
  // The scale is shared by the whole program. The check above is an EXPECT, so a failure there
  // still reaches this line and restores it.
  Time::setTimeScale(1);
  seconds(0.5f);
  EXPECT_GT(walker->transform().position().x, paused.x + 1.0f);
}

TEST_F(NavModuleAgents, SettingsReachTheCrowdAndBadValuesAreRefused) {
  floor(40);
  NavMeshAgent* a = agent("Walker", {0, 0, 0});
  LogCapture log;
  a->setSpeed(2.5f);
  a->setStoppingDistance(1.5f);
  a->setObstacleAvoidance(false);
  a->setGoalLead(0.8f);
  a->setSpeed(std::nanf(""));
  a->setRadius(-1);
  a->setGoalLead(-1);
  // One line for each refused value (NaN, -1 and -1), which also shows that the accepted settings
  // log nothing.
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_FLOAT_EQ(a->goalLead(), 0.8f);
  EXPECT_FLOAT_EQ(a->speed(), 2.5f);
  EXPECT_FLOAT_EQ(a->radius(), 0.5f);
  const nav::AgentParams p = nav->crowd().params(a->agentId());
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_FLOAT_EQ(p.stoppingDistance, 1.5f);
  EXPECT_FLOAT_EQ(p.radius, 0.5f);
  EXPECT_FALSE(p.obstacleAvoidance);
  EXPECT_FLOAT_EQ(p.goalLead, 0.8f);
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

// The top of a (possibly tilted) box collider at (x, z), from its pose.
float boxTopAt(const GameObject& box, float halfHeight, float x, float z) {
  const Transform& t = box.transform();
  const Vec3 n = t.up();
  const Vec3 p0 = t.position() + n * halfHeight;
  // Solves the plane through p0 with normal n for y. At a 12 degree tilt the top rises about 2.13
  // m over 10 m. The box's edges are not considered, and n.y must not be zero.
  return p0.y - (n.x * (x - p0.x) + n.z * (z - p0.z)) / n.y;
}

// An agent that moves its object stands on the modelled surface plus its
// base offset, on flat ground and all the way up a ramp, not on the bake's
// voxel tops (a cell height or more above it).
TEST_F(NavModuleAgents, TheObjectRidesOnTheSurfacePlusItsBaseOffset) {
  floor(80);
  GameObject* ramp = engine.createObject("Ramp");
  ramp->setLayer(kFloorLayer);
  constexpr float kTilt = 12.0f, kHalfHeight = 0.5f;
  ramp->transform().setRotation(Euler(0, 0, kTilt));
  ramp->addComponent<BoxCollider>()->setSize({24, 2 * kHalfHeight, 10});
  // Centred so that its top meets the floor at x = 0 and rises toward +x.
  const float rise = std::tan(kTilt * 3.14159265f / 180.0f);
  ramp->transform().setPosition({12, 0, 0});
  // Measured with the ramp at y = 0: its top at x = 12 is about 0.51 and should be 12 * rise,
  // about 2.55, so the ramp is lifted by about 2.04.
  const float offsetY = 12 * rise - boxTopAt(*ramp, kHalfHeight, 12, 0);
  ramp->transform().setPosition({12, offsetY, 0});
  ASSERT_NEAR(boxTopAt(*ramp, kHalfHeight, 0, 0), 0.0f, 1e-3f);
  ASSERT_NEAR(boxTopAt(*ramp, kHalfHeight, 10, 0), 10 * rise, 1e-3f) << "the ramp must rise toward +x";

  constexpr float kBaseOffset = 0.3f;
  NavMeshAgent* walker = agent("Walker", {-20, kBaseOffset, 0});
  walker->setBaseOffset(kBaseOffset);
  const Vec3 goal{16, 16 * rise, 0};
  ASSERT_TRUE(walker->setDestination(goal));
  float worstFlat = 0, worstRamp = 0;
  int onRamp = 0;
  for (int i = 0; i < 900 && flat(walker->transform().position(), goal) > 0.5f; ++i) {
    frame();
    const Vec3 p = walker->transform().position();
    // Left of x = 0 the ramp's plane drops below the floor, so the higher of the two is the
    // ground.
    const float surface = std::max(0.0f, boxTopAt(*ramp, kHalfHeight, p.x, p.z));
    const float error = std::fabs(p.y - (surface + kBaseOffset));
    // The metre on either side of x = 0, where floor and ramp meet, is left out of both errors.
    if (p.x < -1.0f) worstFlat = std::max(worstFlat, error);
    if (p.x > 1.0f) {
      worstRamp = std::max(worstRamp, error);
      ++onRamp;
    }
  }
  EXPECT_LT(flat(walker->transform().position(), goal), 0.5f) << "the walker did not reach the top";
  // Without enough samples on the ramp, worstRamp could stay at 0 and pass unearned.
  EXPECT_GT(onRamp, 30);
  EXPECT_LT(worstFlat, 0.02f) << "on flat ground";
  EXPECT_LT(worstRamp, 0.02f) << "on the ramp";
  EXPECT_NEAR(Distance(walker->transform().position(), walker->nextPosition()), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace zuvo::test
