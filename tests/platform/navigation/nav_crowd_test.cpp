#include "platform/navigation/nav_crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "nav_test_support.h"

namespace zuvo::nav {
namespace {

using test::kFrame;

// Footprint of the wall, 2 m by 12 m around the origin, ignoring height. It leaves out the agent
// radius, so it catches a centre inside the wall, not a body brushing it.
bool insideWall(Vec3 p) { return std::fabs(p.x) < 1.0f && std::fabs(p.z) < 6.0f; }

// Drops the height, so that small steps in the baked floor do not tilt a direction.
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// Gives zero for a vector too short to have a direction; its dot product is then 0 and fails the
// "> 0.9" checks instead of dividing by almost nothing.
Vec3 unit(Vec3 v) {
  const float m = v.magnitude();
  return m > 1e-6f ? v / m : Vec3::zero();
}

// A baked mesh with a crowd on it. The crowd gets a bare pointer to the mesh, so mesh is declared
// first: members are destroyed in reverse order, and the mesh outlives the crowd. The empty second
// argument of setNavMesh means there are no agents to keep.
struct Stage {
  explicit Stage(const Geometry& g) : mesh(test::buildOrFail(g)) { crowd.setNavMesh(mesh.get(), {}); }
  void run(int frames) { test::run(*mesh, crowd, frames); }
  std::unique_ptr<NavMesh> mesh;
  Crowd crowd;
};

// Mode (a): the agent moves itself round the wall to the goal.
TEST(NavCrowd, AgentWalksAroundTheWallToItsGoal) {
  Stage s(test::planeWithWall());
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-10, 0, 0});
  ASSERT_TRUE(s.crowd.isOnNavMesh(id));
  ASSERT_TRUE(s.crowd.setDestination(id, {10, 0, 0}));
  // Starts huge so that the first frame cannot count as a rise.
  float lastRemaining = 1e9f;
  int rising = 0;
  for (int f = 0; f < 60 * 12; ++f) {
    s.run(1);
    EXPECT_FALSE(insideWall(s.crowd.position(id))) << "frame " << f;
    const float remaining = s.crowd.remainingDistance(id);
    // The distance may jump up when the straight-line estimate gives way to the longer way round
    // the wall, so a couple of rises are accepted; more would mean the agent is wandering.
    if (remaining > lastRemaining + 0.05f) ++rising;
    lastRemaining = remaining;
  }
  EXPECT_LT(test::flatDistance(s.crowd.position(id), {10, 0, 0}), 0.5f);
  EXPECT_LT(s.crowd.velocity(id).magnitude(), 0.2f);
  // Arriving does not clear the path.
  EXPECT_TRUE(s.crowd.hasPath(id));
  EXPECT_LE(rising, 2);
}

// Mode (b): the object stays put and is anchored every frame; the desired
// velocity points along the path (to its first corner), at about full speed.
TEST(NavCrowd, PlannerDesiredVelocityPointsAlongThePath) {
  Stage s(test::planeWithWall());
  AgentParams p;
  p.updatePosition = false;
  const Vec3 object{-10, 0, 2};
  const AgentId id = s.crowd.addAgent(p, object);
  ASSERT_TRUE(s.crowd.setDestination(id, {10, 0, 2}));
  for (int f = 0; f < 60; ++f) {
    // Anchoring before each step undoes the crowd's own movement, so the agent can be at most one
    // frame of travel from the object, plus 5 cm of slack.
    s.crowd.anchor(id, object);
    s.run(1);
    EXPECT_LT(test::flatDistance(s.crowd.position(id), object), p.speed * kFrame + 0.05f);
  }
  // A path asked from the mesh directly serves as the reference; its first leg is the way the
  // agent should want to go. A dot product above 0.9 allows about 25 degrees of difference.
  const PathResult path = s.mesh->findPath(object, {10, 0, 2});
  ASSERT_GE(path.corners.size(), 3u);
  const Vec3 along = unit(flat(path.corners[1] - path.corners[0]));
  const Vec3 desired = s.crowd.desiredVelocity(id);
  EXPECT_GT(Dot(unit(flat(desired)), along), 0.9f);
  EXPECT_GT(desired.magnitude(), 0.7f * p.speed);
  EXPECT_TRUE(s.crowd.hasPath(id));
}

// Mode (b) end to end: a body integrating the desired velocity (as physics
// would) reaches the goal without cutting through the wall.
TEST(NavCrowd, PlannerSteersABodyToTheGoal) {
  Stage s(test::planeWithWall());
  AgentParams p;
  p.updatePosition = false;
  Vec3 body{-10, 0, 0}, bodyVelocity;
  const AgentId id = s.crowd.addAgent(p, body);
  // Each frame the goal is set again, the agent is put where the body is with the velocity the
  // body really has, the crowd is stepped, and only then is the body moved. Setting the same goal
  // every frame must not keep the agent from getting there.
  for (int f = 0; f < 60 * 12; ++f) {
    s.crowd.setDestination(id, {10, 0, 0});
    s.crowd.anchor(id, body, bodyVelocity);
    s.run(1);
    bodyVelocity = flat(s.crowd.desiredVelocity(id));
    body += bodyVelocity * kFrame;
    EXPECT_FALSE(insideWall(body)) << "frame " << f;
  }
  EXPECT_LT(test::flatDistance(body, {10, 0, 0}), 1.0f);
}

// A wreck lands across the agent's way mid-walk: the carved tiles invalidate
// its corridor, it re-plans round the hole and still arrives.
TEST(NavCrowd, AgentReroutesAroundAFreshCarve) {
  Stage s(test::plane(40));
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-10, 0, 0});
  ASSERT_TRUE(s.crowd.setDestination(id, {10, 0, 0}));
  s.run(60);
  // The agent must be walking but still well short of the wall, so that the box lands in front of
  // it and not on top of it.
  ASSERT_LT(s.crowd.position(id).x, -4.0f);
  // The half extents 1 and 6 give the same footprint that insideWall tests.
  s.mesh->addObstacle(BoxObstacle{{0, 0.5f, 0}, {1, 1, 6}, 0});
  for (int f = 0; f < 60 * 12; ++f) {
    s.run(1);
    EXPECT_FALSE(insideWall(s.crowd.position(id))) << "frame " << f;
  }
  EXPECT_LT(test::flatDistance(s.crowd.position(id), {10, 0, 0}), 0.5f);
}

// One goal is 30 m above the floor, the other 80 m past its edge at x = 20. A refused goal returns
// false and leaves the earlier one in force; a goal that is not finite is logged as well.
TEST(NavCrowd, GoalFarFromTheFloorIsRefusedAndTheOldOneKept) {
  Stage s(test::plane(40));
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-10, 0, 0});
  ASSERT_TRUE(s.crowd.setDestination(id, {10, 0, 0}));
  EXPECT_FALSE(s.crowd.setDestination(id, {10, 30, 0}));
  EXPECT_FALSE(s.crowd.setDestination(id, {100, 0, 0}));
  ASSERT_TRUE(s.crowd.destination(id).has_value());
  EXPECT_NEAR(s.crowd.destination(id)->x, 10.0f, 0.01f);
  test::LogCapture logs;
  EXPECT_FALSE(s.crowd.setDestination(id, {std::numeric_limits<float>::infinity(), 0, 0}));
  EXPECT_EQ(logs.count(log::Level::Warning, "not finite"), 1);
}

// Two kinds of repair: a radius over the limit is cut to the limit, while a NaN speed, which has
// no nearest valid value, falls back to the default. Each is logged once and the agent stays
// usable.
TEST(NavCrowd, OutOfRangeParamsAreFixedWithALog) {
  Stage s(test::plane(40));
  test::LogCapture logs;
  AgentParams p;
  p.radius = 4.0f;  // the crowd's maximum is 2.5
  p.speed = std::numeric_limits<float>::quiet_NaN();
  const AgentId id = s.crowd.addAgent(p, {0, 0, 0});
  EXPECT_EQ(s.crowd.params(id).radius, 2.5f);
  EXPECT_EQ(s.crowd.params(id).speed, AgentParams{}.speed);
  EXPECT_EQ(logs.count(log::Level::Warning, "radius"), 1);
  EXPECT_EQ(logs.count(log::Level::Warning, "speed"), 1);
  EXPECT_TRUE(s.crowd.isOnNavMesh(id));
}

// Covers the three outcomes of anchor: a short move keeps the path, a long one places the agent
// anew and plans again, and a place without floor takes it off the mesh.
TEST(NavCrowd, AnchorSlidesNearbyAndResetsFarAway) {
  Stage s(test::plane(60));
  AgentParams p;
  p.updatePosition = false;
  const AgentId id = s.crowd.addAgent(p, {-20, 0, 0});
  s.crowd.setDestination(id, {20, 0, 0});
  s.run(5);
  ASSERT_TRUE(s.crowd.hasPath(id));
  ASSERT_FALSE(s.crowd.pathPending(id));

  ASSERT_TRUE(s.crowd.anchor(id, {-17, 0, 1}));  // 3 m: slide, path kept
  EXPECT_LT(test::flatDistance(s.crowd.position(id), {-17, 0, 1}), 0.01f);
  EXPECT_TRUE(s.crowd.hasPath(id));
  EXPECT_FALSE(s.crowd.pathPending(id));

  ASSERT_TRUE(s.crowd.anchor(id, {5, 0, -10}));  // 25 m: reset there, goal re-planned
  EXPECT_LT(test::flatDistance(s.crowd.position(id), {5, 0, -10}), 0.01f);
  EXPECT_TRUE(s.crowd.pathPending(id));
  // While the new path is pending this is the straight line to the goal, here sqrt(15^2 + 10^2),
  // about 18 m.
  EXPECT_NEAR(s.crowd.remainingDistance(id), Distance({5, 0, -10}, {20, 0, 0}), 0.1f);
  s.run(1);
  EXPECT_TRUE(s.crowd.hasPath(id));
  EXPECT_GT(Dot(unit(flat(s.crowd.desiredVelocity(id))), unit(Vec3{15, 0, 10})), 0.9f);

  EXPECT_FALSE(s.crowd.anchor(id, {200, 0, 0}));  // no floor there
  EXPECT_FALSE(s.crowd.isOnNavMesh(id));
  // An agent that lost the floor comes back through anchor alone, with no call to enable.
  EXPECT_TRUE(s.crowd.anchor(id, {0, 0, 0}));  // back over the floor
  EXPECT_TRUE(s.crowd.isOnNavMesh(id));
}

// 100 pursuers re-targeted every step at a target that keeps moving.
TEST(NavCrowd, HundredAgentsCloseOnAMovingTarget) {
  Geometry g = test::plane(120);
  g.addBox({0, 1, -10}, {2, 1, 2});
  g.addBox({10, 1, 15}, {3, 1, 1});
  Stage s(g);
  std::vector<AgentId> ids;
  AgentParams p;
  p.speed = 6;
  p.radius = 0.4f;
  // A block of 10 by 10 agents, x from -45 to -27 and z from -25 to 20, so they come at the target
  // from many angles and some have to pass the boxes.
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) ids.push_back(s.crowd.addAgent(p, {-45.0f + 2.0f * i, 0, -25.0f + 5.0f * j}));
  for (const AgentId& id : ids) ASSERT_TRUE(s.crowd.isOnNavMesh(id));
  Vec3 target{25, 0, -20};
  for (int f = 0; f < 60 * 25; ++f) {
    // The target covers 40 m, from z = -20 to 20, in 20 seconds; the frames after that give the
    // agents time to close in.
    target.z = std::min(20.0f, target.z + 2.0f * kFrame);  // 2 m/s, then it stops
    for (const AgentId& id : ids) s.crowd.setDestination(id, target);
    s.run(1);
  }
  int near = 0;
  float farthest = 0;
  for (const AgentId& id : ids) {
    const float d = test::flatDistance(s.crowd.position(id), target);
    if (d < 6.0f) ++near;
    farthest = std::max(farthest, d);
  }
  // A hundred bodies cannot share one spot, so the check is on a crowd around the target: 80
  // within 6 m and none 10 m away or more.
  EXPECT_GE(near, 80);
  EXPECT_LT(farthest, 10.0f);
}

// Without avoidance an agent keeps its line past a bystander it would
// otherwise steer round; it still never ends up inside it.
TEST(NavCrowd, WithoutAvoidanceAnAgentKeepsItsLine) {
  for (bool avoid : {true, false}) {
    Stage s(test::plane(40));
    AgentParams p;
    p.speed = 6;
    p.obstacleAvoidance = avoid;
    const AgentId walker = s.crowd.addAgent(p, {-10, 0, 0});
    const AgentId bystander = s.crowd.addAgent(AgentParams{}, {0, 0, 1.3f});
    ASSERT_TRUE(s.crowd.setDestination(walker, {10, 0, 0}));
    float widest = 0, closest = 1e9f;
    for (int f = 0; f < 60 * 5; ++f) {
      s.run(1);
      widest = std::max(widest, std::fabs(s.crowd.position(walker).z));
      closest = std::min(closest, test::flatDistance(s.crowd.position(walker), s.crowd.position(bystander)));
    }
    if (avoid) {
      EXPECT_GT(widest, 0.5f) << "steered round the bystander";
    } else {
      EXPECT_LT(widest, 0.05f) << "kept its line";
    }
    EXPECT_GT(closest, 1.0f - 0.05f) << "never inside the bystander";
  }
}

// With a goal lead, an agent sent after a goal that crosses its way heads
// for where the two meet and gets there; one that chases the goal's last
// position stays behind it (the goal has moved on by the time it arrives).
// The destination reads back as the caller gave it either way.
TEST(NavCrowd, AGoalLeadMeetsACrossingGoal) {
  float meetTime[2] = {0, 0};
  for (int lead = 0; lead < 2; ++lead) {
    Stage s(test::plane(120));
    AgentParams p;
    p.speed = 10;
    p.acceleration = 40;
    p.obstacleAvoidance = false;
    p.goalLead = lead ? 1.5f : 0.0f;
    const AgentId chaser = s.crowd.addAgent(p, {0, 0, 0});
    Vec3 goal{-25, 0, 15};
    for (int f = 1; f <= 60 * 6 && meetTime[lead] == 0; ++f) {
      goal.x += 8.0f * kFrame;
      if (f % 12 == 1) {  // re-aimed five times a second, as the pursuers do
        ASSERT_TRUE(s.crowd.setDestination(chaser, goal));
        EXPECT_LT(test::flatDistance(*s.crowd.destination(chaser), goal), 0.1f);
      }
      s.run(1);
      if (test::flatDistance(s.crowd.position(chaser), goal) < 1.0f) meetTime[lead] = static_cast<float>(f) * kFrame;
    }
  }
  EXPECT_EQ(meetTime[0], 0.0f) << "chasing the last position met the goal";
  EXPECT_GT(meetTime[1], 0.0f) << "the lead never met the goal";
  EXPECT_LT(meetTime[1], 3.0f);
}

// A goal that stops is where a leading agent ends up, not the point ahead
// of it that its last movement pointed to.
TEST(NavCrowd, ALeadingAgentStopsAtAGoalThatStopped) {
  Stage s(test::plane(120));
  AgentParams p;
  p.speed = 6;
  p.goalLead = 2.0f;
  const AgentId chaser = s.crowd.addAgent(p, {0, 0, -20});
  Vec3 goal{-10, 0, 10};
  for (int f = 0; f < 60; ++f) {  // moving along +x at 10 m/s for a second
    goal.x += 10.0f * kFrame;
    if (f % 12 == 0) {
      ASSERT_TRUE(s.crowd.setDestination(chaser, goal));
    }
    s.run(1);
  }
  for (int f = 0; f < 60 * 10; ++f) {  // then standing still
    if (f % 12 == 0) {
      ASSERT_TRUE(s.crowd.setDestination(chaser, goal));
    }
    s.run(1);
  }
  EXPECT_LT(test::flatDistance(s.crowd.position(chaser), goal), 0.5f);
}

// A scene change: kept agents come back on the new mesh at the given place
// with no path; the others are gone.
TEST(NavCrowd, KeptAgentRebindsToTheNextStageMesh) {
  // The second floor spans x from 100 to 140 at height 3, nowhere near the first, so a position
  // left over from the old stage cannot pass as on the new mesh.
  Geometry second;
  second.addGroundQuad(100, -20, 140, 20, 3.0f);
  Stage s(test::plane(40));
  std::unique_ptr<NavMesh> next = test::buildOrFail(second);
  ASSERT_NE(next, nullptr);
  const AgentId kept = s.crowd.addAgent(AgentParams{}, {-5, 0, 0});
  const AgentId offStage = s.crowd.addAgent(AgentParams{}, {5, 0, 0});
  const AgentId dropped = s.crowd.addAgent(AgentParams{}, {0, 0, 5});
  s.crowd.setDestination(kept, {15, 0, 0});
  s.run(30);

  // Lists the agents to keep and where each one reappears. The agent called dropped is left out,
  // and its id becomes invalid.
  const AgentPlacement keep[] = {{kept, {110, 3, 0}}, {offStage, {0, 0, 0}}};
  // The crowd must switch to the new mesh before the old one is freed, because it works through
  // the pointer it was given.
  s.crowd.setNavMesh(next.get(), keep);
  s.mesh.reset();  // the old stage's mesh goes
  EXPECT_FALSE(s.crowd.isValid(dropped));
  EXPECT_TRUE(s.crowd.isValid(offStage));
  EXPECT_FALSE(s.crowd.isOnNavMesh(offStage));  // nothing walkable at the origin now
  ASSERT_TRUE(s.crowd.isOnNavMesh(kept));
  EXPECT_FALSE(s.crowd.hasPath(kept));
  EXPECT_FALSE(s.crowd.destination(kept).has_value());
  EXPECT_EQ(s.crowd.remainingDistance(kept), 0.0f);
  EXPECT_LT(Distance(s.crowd.position(kept), {110, 3, 0}), 0.3f);

  ASSERT_TRUE(s.crowd.setDestination(kept, {130, 3, 5}));
  // Steps the new mesh explicitly: s.run would dereference s.mesh, which is null by now.
  test::run(*next, s.crowd, 60 * 8);
  EXPECT_LT(test::flatDistance(s.crowd.position(kept), {130, 3, 5}), 0.5f);
}

// Without a mesh an agent is still a valid entry that remembers the position it was given;
// movement calls return false and update has nothing to do.
TEST(NavCrowd, MeshlessCrowdKeepsEveryoneOffTheMesh) {
  Crowd crowd;
  const AgentId id = crowd.addAgent(AgentParams{}, {1, 2, 3});
  EXPECT_TRUE(crowd.isValid(id));
  EXPECT_FALSE(crowd.isOnNavMesh(id));
  EXPECT_FALSE(crowd.setDestination(id, {0, 0, 0}));
  EXPECT_FALSE(crowd.warp(id, {0, 0, 0}));
  EXPECT_EQ(crowd.position(id), (Vec3{1, 2, 3}));
  crowd.update(kFrame);
}

// Past the crowd's 256 places an agent is off the mesh, logged once.
TEST(NavCrowd, FullCrowdLeavesNewAgentsOffTheMesh) {
  Stage s(test::plane(80));
  std::vector<AgentId> ids;
  // 16 x 16 = 256 agents, 4 m apart from -30 to 30, fill every place while all standing on the 80
  // m floor.
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) ids.push_back(s.crowd.addAgent(AgentParams{}, {-30.0f + 4 * i, 0, -30.0f + 4 * j}));
  EXPECT_EQ(s.crowd.agentsOnMesh(), 256);
  test::LogCapture logs;
  const AgentId extra = s.crowd.addAgent(AgentParams{}, {35, 0, 35});
  const AgentId another = s.crowd.addAgent(AgentParams{}, {36, 0, 35});
  EXPECT_TRUE(s.crowd.isValid(extra));
  EXPECT_FALSE(s.crowd.isOnNavMesh(extra));
  EXPECT_FALSE(s.crowd.isOnNavMesh(another));
  EXPECT_FALSE(s.crowd.setDestination(extra, {0, 0, 0}));
  EXPECT_FALSE(s.crowd.anchor(extra, {35, 0, 35}));
  // Two agents were turned away and further frames are run, yet the warning must not repeat.
  s.run(3);
  EXPECT_EQ(logs.count(log::Level::Warning, "crowd is full"), 1);
  // Counts the 256 agents on the mesh and the two without a place.
  EXPECT_EQ(s.crowd.agentCount(), 258);

  // Once a place is free, warp can bring a waiting agent onto the mesh, and its calls work from
  // then on.
  s.crowd.removeAgent(ids[0]);
  EXPECT_TRUE(s.crowd.warp(extra, {35, 0, 35}));
  EXPECT_TRUE(s.crowd.isOnNavMesh(extra));
  EXPECT_TRUE(s.crowd.setDestination(extra, {0, 0, 0}));
}

// Inside the stopping distance the agent is asked to stand while the goal is
// kept. With auto-braking it stops at the distance; without, it runs in at
// full speed and coasts a little inside.
TEST(NavCrowd, StoppingDistanceKeepsTheGoal) {
  struct Case {
    bool autoBraking;
    float nearest, farthest;
  };
  // The ranges surround the stopping distance of 3 m: a braking agent ends close to it, while one
  // that does not brake may coast in as far as 1.5 m from the goal.
  for (const Case c : {Case{true, 2.7f, 3.2f}, Case{false, 1.5f, 2.9f}}) {
    Stage s(test::plane(60));
    AgentParams p;
    p.stoppingDistance = 3.0f;
    p.autoBraking = c.autoBraking;
    const AgentId id = s.crowd.addAgent(p, {-15, 0, 0});
    ASSERT_TRUE(s.crowd.setDestination(id, {5, 0, 0}));
    s.run(60 * 10);
    const float d = test::flatDistance(s.crowd.position(id), {5, 0, 0});
    EXPECT_GE(d, c.nearest) << "braking " << c.autoBraking;
    EXPECT_LE(d, c.farthest) << "braking " << c.autoBraking;
    EXPECT_LT(s.crowd.velocity(id).magnitude(), 0.05f);
    EXPECT_LT(s.crowd.desiredVelocity(id).magnitude(), 0.05f);
    EXPECT_TRUE(s.crowd.hasPath(id));
    ASSERT_TRUE(s.crowd.destination(id).has_value());
    // The distance is measured to the goal itself, not to the 3 m ring, so a standing agent
    // reports about 3 and not 0.
    EXPECT_NEAR(s.crowd.remainingDistance(id), d, 0.1f);

    ASSERT_TRUE(s.crowd.setDestination(id, {20, 0, 0}));  // goal moves away: it walks again
    s.run(60 * 6);
    const float again = test::flatDistance(s.crowd.position(id), {20, 0, 0});
    EXPECT_GE(again, c.nearest) << "braking " << c.autoBraking;
    EXPECT_LE(again, c.farthest) << "braking " << c.autoBraking;
  }
}

// Enabling snaps to floor within 2 radii of the object's floor point.
TEST(NavCrowd, EnableSnapsWithinTwoRadii) {
  struct Case {
    const char* name;
    Vec3 object;
    float radius, baseOffset;
    bool onMesh;
  };
  // The 20 m floor is walkable to |x| = 8.8 at y = 0.2 (shrunk by the bake
  // radius in whole cells plus the edge cell, raised to the voxel top).
  const Case cases[] = {
      {"on the floor", {0, 0, 0}, 0.5f, 0, true},
      {"0.9 above", {0, 0.9f, 0}, 0.5f, 0, true},
      {"1.5 above", {0, 1.5f, 0}, 0.5f, 0, false},
      {"1.5 above, big radius", {0, 1.5f, 0}, 1.0f, 0, true},
      {"1.5 above, pivot offset", {0, 1.5f, 0}, 0.5f, 1.5f, true},
      {"just past the edge", {9.6f, 0, 0}, 0.5f, 0, true},
      {"well past the edge", {11, 0, 0}, 0.5f, 0, false},
  };
  for (const Case& c : cases) {
    Stage s(test::plane(20));
    AgentParams p;
    p.radius = c.radius;
    p.baseOffset = c.baseOffset;
    // Added disabled, so that the snap tested is the one made by enable.
    const AgentId id = s.crowd.addAgent(p, c.object, false);
    EXPECT_FALSE(s.crowd.isOnNavMesh(id)) << c.name;
    EXPECT_EQ(s.crowd.enable(id, c.object), c.onMesh) << c.name;
    EXPECT_EQ(s.crowd.isOnNavMesh(id), c.onMesh) << c.name;
    if (c.onMesh) {
      // The reported position is the object's pivot, floor plus base offset; the tolerance takes
      // in the 0.2 m by which the baked floor is raised.
      EXPECT_NEAR(s.crowd.position(id).y, c.baseOffset, 0.25f) << c.name;
    }
  }
}

// Calls on disabled, off-mesh and removed agents are false no-ops.
TEST(NavCrowd, CallsOnUnusableAgentsDoNothing) {
  Stage s(test::plane(20));
  const AgentId disabled = s.crowd.addAgent(AgentParams{}, {0, 0, 0}, false);
  const AgentId offMesh = s.crowd.addAgent(AgentParams{}, {0, 10, 0});
  const AgentId removed = s.crowd.addAgent(AgentParams{}, {1, 0, 1});
  s.crowd.removeAgent(removed);
  const AgentId reused = s.crowd.addAgent(AgentParams{}, {2, 0, 2});
  // The new agent takes over the freed slot, so the old id now has the index of a live agent and
  // must be told apart by more than its index.
  EXPECT_EQ(reused.index, removed.index);
  for (const AgentId id : {disabled, offMesh, removed, AgentId{}}) {
    EXPECT_FALSE(s.crowd.setDestination(id, {5, 0, 5}));
    EXPECT_FALSE(s.crowd.resetPath(id));
    EXPECT_FALSE(s.crowd.isOnNavMesh(id));
    EXPECT_FALSE(s.crowd.hasPath(id));
    EXPECT_FALSE(s.crowd.pathPending(id));
    EXPECT_EQ(s.crowd.remainingDistance(id), 0.0f);
    EXPECT_EQ(s.crowd.velocity(id), Vec3::zero());
    EXPECT_EQ(s.crowd.desiredVelocity(id), Vec3::zero());
  }
  // These are tried only on ids where they have to fail, as warp and anchor can put an enabled
  // off-mesh agent back on the floor.
  EXPECT_FALSE(s.crowd.warp(disabled, {0, 0, 0}));
  EXPECT_FALSE(s.crowd.anchor(removed, {0, 0, 0}));
  s.crowd.removeAgent(removed);  // stale: must not remove the slot's new agent
  EXPECT_TRUE(s.crowd.isOnNavMesh(reused));
  EXPECT_EQ(s.crowd.position(offMesh), (Vec3{0, 10, 0}));
}

// The distance is 0 without a goal, the straight line while the path is pending, and the length
// along the path once it is there. Round the wall's end that is at least 2 * sqrt(9^2 + 6^2) + 2,
// about 23.6 m, against 20 straight.
TEST(NavCrowd, RemainingDistanceByPhase) {
  Stage s(test::planeWithWall());
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-10, 0, 0});
  EXPECT_EQ(s.crowd.remainingDistance(id), 0.0f);  // no goal
  ASSERT_TRUE(s.crowd.setDestination(id, {10, 0, 0}));
  EXPECT_TRUE(s.crowd.pathPending(id));
  EXPECT_NEAR(s.crowd.remainingDistance(id), 20.0f, 0.05f);  // straight line while pending
  // Stops as soon as the path is ready, so the agent has hardly moved; the limit of 30 keeps a
  // path that never comes from hanging the test.
  for (int i = 0; i < 30 && s.crowd.pathPending(id); ++i) s.run(1);
  ASSERT_FALSE(s.crowd.pathPending(id));
  const float along = s.crowd.remainingDistance(id);
  // Measured from where the agent is now, since it may already have left its start.
  const float expected = s.mesh->findPath(s.crowd.position(id), {10, 0, 0}).length();
  EXPECT_GT(along, 23.0f);  // round the wall
  EXPECT_NEAR(along, expected, 0.5f);
}

TEST(NavCrowd, ResetPathBrakesToAStop) {
  Stage s(test::plane(60));
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-20, 0, 0});
  s.crowd.setDestination(id, {20, 0, 0});
  s.run(120);
  // Makes sure there is speed to lose, or the stop below would prove nothing.
  ASSERT_GT(s.crowd.velocity(id).magnitude(), 3.0f);
  ASSERT_TRUE(s.crowd.resetPath(id));
  EXPECT_FALSE(s.crowd.hasPath(id));
  EXPECT_EQ(s.crowd.remainingDistance(id), 0.0f);
  s.run(60);
  const Vec3 stopped = s.crowd.position(id);
  EXPECT_LT(s.crowd.velocity(id).magnitude(), 0.05f);
  // A second wait shows that the agent really stands still and does not creep on slowly.
  s.run(60);
  EXPECT_LT(Distance(s.crowd.position(id), stopped), 0.01f);
}

TEST(NavCrowd, WarpTeleportsAndReplans) {
  Stage s(test::plane(60));
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-20, 0, 0});
  s.crowd.setDestination(id, {20, 0, 0});
  s.run(30);
  // Unlike anchor, a warp that finds no floor leaves the agent on the mesh where it was.
  EXPECT_FALSE(s.crowd.warp(id, {0, 50, 0}));  // no floor near: nothing changes
  EXPECT_TRUE(s.crowd.isOnNavMesh(id));
  ASSERT_TRUE(s.crowd.warp(id, {10, 0, 10}));
  EXPECT_LT(test::flatDistance(s.crowd.position(id), {10, 0, 10}), 0.01f);
  EXPECT_EQ(s.crowd.velocity(id), Vec3::zero());
  // No destination is set after the warp, so arriving shows that the old goal was kept and planned
  // again from the new place.
  s.run(60 * 5);
  EXPECT_LT(test::flatDistance(s.crowd.position(id), {20, 0, 0}), 0.5f);
}

// The agent is already walking, so any step taken would show in its position. NaN has its own row
// because it fails every ordered comparison, and a plain "dt <= 0" test would let it through.
TEST(NavCrowd, PausedOrBrokenFrameTimeSkipsTheUpdate) {
  Stage s(test::plane(40));
  const AgentId id = s.crowd.addAgent(AgentParams{}, {-10, 0, 0});
  s.crowd.setDestination(id, {10, 0, 0});
  s.run(30);
  const Vec3 before = s.crowd.position(id);
  for (float dt : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) s.crowd.update(dt);
  EXPECT_EQ(s.crowd.position(id), before);
}

// Same inputs, same order, same results: the crowd adds nothing random.
TEST(NavCrowd, RunsAreRepeatable) {
  // Each call builds its own stage and crowd, so nothing carries over between the two runs. The
  // swinging goal and twelve close agents bring in re-planning and avoidance, where a dependence
  // on anything but the input would show.
  auto simulate = [] {
    Stage s(test::planeWithWall());
    std::vector<AgentId> ids;
    for (int i = 0; i < 12; ++i) ids.push_back(s.crowd.addAgent(AgentParams{}, {-15.0f, 0, -6.0f + i}));
    std::vector<Vec3> out;
    for (int f = 0; f < 300; ++f) {
      for (const AgentId& id : ids) s.crowd.setDestination(id, {12, 0, std::sin(f * 0.02f) * 5});
      s.run(1);
    }
    for (const AgentId& id : ids) out.push_back(s.crowd.position(id));
    return out;
  };
  EXPECT_EQ(simulate(), simulate());
}

// Yaw is in degrees from +z towards +x, and results stay within 0 to 360, so -x is 270 and not
// -90. From 350 towards {0.2, 0, 1}, at about 11.3, the short way is up by 21.3, and a limit of 5
// gives 355. From 10 towards the mirrored direction it is down, giving 5.
TEST(NavCrowd, TurnYawTowardTakesTheShortWay) {
  struct Case {
    float current;
    Vec3 direction;
    float maxStep, expect;
  };
  const Case cases[] = {
      {0, {1, 0, 0}, 1000, 90},                                                         // +x is yaw 90
      {0, {0, 0, -1}, 1000, 180},  {0, {-1, 0, 0}, 1000, 270}, {0, {1, 0, 0}, 30, 30},  // limited by the turn rate
      {350, {0, 0, 1}, 1000, 0},                                                        // across 360
      {350, {0.2f, 0, 1}, 5, 355},                                                      // short way is up through 360
      {10, {-0.2f, 0, 1}, 5, 5},   {45, {0, 5, 0}, 1000, 45},                           // no horizontal direction: keep
  };
  for (const Case& c : cases)
    EXPECT_NEAR(turnYawToward(c.current, c.direction, c.maxStep, 1.0f), c.expect, 1e-3f)
        << c.current << " toward " << c.direction.x << ", " << c.direction.z;
}

}  // namespace
}  // namespace zuvo::nav
