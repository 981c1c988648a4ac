// The navigation module on stages loaded through the scene loader: the bake
// from a scene's static colliders, agents that move their objects, the bake
// cache across loads, persistent agents across loads, and a scene without floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "nav_engine_test.h"

namespace zuvo::test {
namespace {

class NavModuleScene : public NavEngineTest {
 protected:
  void SetUp() override {
    NavEngineTest::SetUp();
    engine.scenes().setRegistry(
        {"nav_wall", "nav_open", "nav_no_floor", "nav_bad_values", "nav_stage_wide", "nav_stage_narrow"});
  }

  NavMeshAgent* runner() {
    GameObject* o = engine.find("Runner");
    return o ? o->getComponent<NavMeshAgent>() : nullptr;
  }
};

TEST_F(NavModuleScene, AnAgentWalksAroundTheWallAndMovesItsObject) {
  LogCapture log;
  load("nav_wall");
  NavMeshAgent* agent = runner();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->speed(), 6.0f);
  EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.2f);
  ASSERT_TRUE(agent->isOnNavMesh());
  // The floor and the wall only: the trigger gate and the crate on its body are not stage.
  EXPECT_TRUE(log.contains("from 1 walkable and 1 blocking colliders")) << "bake line missing";

  const Vec3 goal{10, 0, 0};
  ASSERT_TRUE(agent->setDestination(goal));
  Transform& t = agent->transform();
  float widest = 0;
  bool faced = false;
  for (int i = 0; i < 600 && flat(t.position(), goal) > 0.3f; ++i) {
    frame();
    const Vec3 p = t.position();
    widest = std::max(widest, std::fabs(p.z));
    EXPECT_FALSE(std::fabs(p.x) < 1.0f && std::fabs(p.z) < 6.0f) << "inside the wall at frame " << i;
    // The object is where the agent is, turned toward where it goes.
    EXPECT_NEAR(Distance(p, agent->nextPosition()), 0.0f, 1e-4f);
    const Vec3 v = agent->velocity();
    if (v.magnitude() > 3.0f) faced = faced || Dot(t.forward(), v * (1.0f / v.magnitude())) > 0.95f;
  }
  EXPECT_LT(flat(t.position(), goal), 0.3f);
  EXPECT_GT(widest, 6.0f) << "the path did not go round an end of the wall";
  EXPECT_NEAR(t.position().y, 0.0f, 0.25f);
  EXPECT_TRUE(faced);
  // Arrived: the goal is kept, nothing left to walk.
  EXPECT_LT(agent->remainingDistance(), 0.3f);
  ASSERT_TRUE(agent->destination().has_value());
  EXPECT_LT(flat(*agent->destination(), goal), 0.1f);
}

TEST_F(NavModuleScene, LoadingTheSameSceneAgainUsesTheBakeCache) {
  useCacheFolder();
  LogCapture log;
  load("nav_wall");
  ASSERT_NE(nav->navMesh(), nullptr);
  EXPECT_TRUE(nav->navMesh()->baked());
  EXPECT_TRUE(log.contains("'nav_wall' baked and cached"));

  load("nav_open");
  load("nav_wall");
  ASSERT_NE(nav->navMesh(), nullptr);
  EXPECT_TRUE(nav->navMesh()->loadedFromCache());
  EXPECT_FALSE(nav->navMesh()->baked());
  EXPECT_TRUE(log.contains("'nav_wall' loaded from the bake cache"));
  // The cached mesh works like the baked one.
  NavMeshAgent* agent = runner();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->setDestination({10, 0, 0}));
  const nav::PathResult path = Navigation::calculatePath({-10, 0, 0}, {10, 0, 0});
  EXPECT_TRUE(path.complete);
  EXPECT_GT(path.length(), 22.0f);
}

TEST_F(NavModuleScene, APersistentAgentIsReboundToTheNextScenesMesh) {
  load("nav_wall");
  NavMeshAgent* police = agent("Police", {-10, 0, -3});
  engine.dontDestroyOnLoad(&police->gameObject());
  ASSERT_TRUE(police->setDestination({10, 0, -3}));
  seconds(1);
  ASSERT_TRUE(police->hasPath());
  const Vec3 before = police->transform().position();

  load("nav_open");
  EXPECT_LT(Distance(police->transform().position(), before), 0.25f);
  EXPECT_EQ(engine.find("Runner"), nullptr);
  EXPECT_TRUE(police->isOnNavMesh());
  EXPECT_FALSE(police->hasPath()) << "re-added with an empty path";
  EXPECT_FALSE(police->destination().has_value());
  EXPECT_EQ(nav->crowd().agentCount(), 1) << "the old scene's runner left the crowd";

  // The new stage has no wall: the way to the same goal is now straight.
  const Vec3 start = police->transform().position();
  const Vec3 goal{10, 0, start.z};
  ASSERT_TRUE(police->setDestination(goal));
  for (int i = 0; i < 600 && flat(police->transform().position(), goal) > 0.5f; ++i) {
    frame();
    EXPECT_NEAR(police->transform().position().z, start.z, 0.5f) << "frame " << i;
  }
  EXPECT_LT(flat(police->transform().position(), goal), 0.5f);
}

TEST_F(NavModuleScene, ASceneWithoutWalkableFloorHasNoMeshAndInertAgents) {
  LogCapture log;
  load("nav_no_floor");  // its floor is on layer 8, but the scene walks on layer 9 only
  NavMeshAgent* agent = runner();
  ASSERT_NE(agent, nullptr);
  const Vec3 start = agent->transform().position();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->setDestination({5, 0, 5}));
  EXPECT_FALSE(agent->warp({1, 0, 1}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vec3::zero());
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  EXPECT_FALSE(Navigation::hasNavMesh());
  EXPECT_TRUE(Navigation::calculatePath({0, 0, 0}, {5, 0, 5}).corners.empty());
  EXPECT_FALSE(Navigation::samplePosition({0, 0, 0}, 5).has_value());
  seconds(0.5f);
  EXPECT_EQ(agent->transform().position(), start);
  int lines = 0;
  for (const std::string& l : log.lines) lines += l.find("no walkable colliders on layers [9]") != std::string::npos;
  EXPECT_EQ(lines, 1);

  // The next scene with a floor brings the agent's replacement onto a mesh again.
  load("nav_wall");
  EXPECT_TRUE(runner()->isOnNavMesh());
}

TEST_F(NavModuleScene, UnusableValuesInASceneAreReportedAndTheRestStillRuns) {
  LogCapture log;
  load("nav_bad_values");
  for (const char* expected : {"NavMeshAgent: speed", "NavMeshAgent: radius", "NavMeshObstacle.shape",
                               "NavMeshObstacle: size.y", "navmesh.walkableLayers", "navmesh settings unusable"})
    EXPECT_TRUE(log.contains(expected)) << expected;
  NavMeshAgent* agent = engine.find("Broken")->getComponent<NavMeshAgent>();
  EXPECT_TRUE(agent->isOnNavMesh()) << "baked with the default settings on layer 8";
  EXPECT_TRUE(agent->setDestination({5, 0, 5}));
  seconds(1);
  EXPECT_NEAR(agent->velocity().magnitude(), 3.5f, 0.1f) << "the default speed";
}

// Each stage's "navmesh" block drives its bake: the agent radius keeps the
// floor that far from walls (a radius up to the crowd's 2.5 works for agents
// too), the climb decides which steps join the floor, and both key the bake
// cache, so each stage gets its own file.
TEST_F(NavModuleScene, AStagesAgentRadiusAndClimbDriveItsBake) {
  useCacheFolder();
  struct Case {
    const char* scene;
    float radius, climb;
    bool stepJoins;  // the 0.5 m platform
  };
  const Case cases[] = {{"nav_stage_wide", 1.2f, 0.3f, false}, {"nav_stage_narrow", 0.5f, 0.9f, true}};
  for (const Case& c : cases) {
    LogCapture log;
    load(c.scene);
    ASSERT_NE(nav->navMesh(), nullptr) << c.scene;
    EXPECT_FLOAT_EQ(nav->navMesh()->settings().agentRadius, c.radius) << c.scene;
    EXPECT_FLOAT_EQ(nav->navMesh()->settings().agentMaxClimb, c.climb) << c.scene;
    EXPECT_TRUE(nav->navMesh()->baked()) << c.scene << ": the other stage's cache file was taken";

    // Round the wall, keeping the radius off it (voxel rounding aside).
    const nav::PathResult path = Navigation::calculatePath({-10, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(path.complete) << c.scene;
    float closest = 1e9f;
    for (const Vec3& p : path.corners) {
      const float dx = std::max(std::fabs(p.x) - 1.0f, 0.0f), dz = std::max(std::fabs(p.z) - 6.0f, 0.0f);
      closest = std::min(closest, std::sqrt(dx * dx + dz * dz));
    }
    EXPECT_GT(closest, c.radius - 0.2f) << c.scene;
    EXPECT_LT(closest, c.radius + 0.8f) << c.scene;

    const nav::PathResult up = Navigation::calculatePath({0, 0, 6.5f}, {0, 0.5f, 15});
    EXPECT_EQ(up.complete, c.stepJoins) << c.scene;

    // The agent keeps its radius in the crowd and walks round the wall.
    NavMeshAgent* agent = runner();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(nav->crowd().params(agent->agentId()).radius, c.radius) << c.scene;
    EXPECT_FALSE(log.contains("clamped")) << c.scene;
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));
    seconds(8);
    EXPECT_LT(flat(agent->transform().position(), {10, 0, 0}), 0.5f) << c.scene;
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cacheFolder())) files += entry.path().extension() == ".nav";
  EXPECT_EQ(files, 2) << "one bake file per stage's settings";
}

}  // namespace
}  // namespace zuvo::test
