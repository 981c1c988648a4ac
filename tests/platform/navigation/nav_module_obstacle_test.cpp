// NavMeshObstacle in a running engine: a carve that bends paths and goes away
// again, and the rest rule for obstacles that carve only when stationary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "nav_engine_test.h"

namespace zuvo::test {
namespace {

// A straight line of 20 m through the origin, along z = 0.
const Vec3 kFrom{-10, 0, 0}, kTo{10, 0, 0};

class NavModuleObstacles : public NavEngineTest {
 protected:
  // A carving box across the straight line between kFrom and kTo.
  NavMeshObstacle* barrier(bool onlyStationary) {
    GameObject* o = engine.createObject("Wreck");
    o->transform().setPosition({0, 1, 0});
    NavMeshObstacle* ob = o->addComponent<NavMeshObstacle>();
    ob->setShape(NavMeshObstacleShape::Box);
    // Reaches from z = -6 to 6 and, centred at y = 1, stands on the floor. Shape, size and the
    // rest rule are set before carving is switched on.
    ob->setSize({2, 2, 12});
    ob->setCarveOnlyStationary(onlyStationary);
    ob->setCarving(true);
    return ob;
  }
  // Frames until the tile cache has carved every change.
  void settle() {
    // One frame runs before the first check, so a change the caller has just made is not judged
    // before the engine has had a turn. The wait then ends after 120 frames, two seconds. A failed
    // assertion here leaves only this helper; the calling test goes on.
    frame();
    for (int i = 0; i < 120 && !nav->navMesh()->obstaclesSettled(); ++i) frame();
    ASSERT_TRUE(nav->navMesh()->obstaclesSettled());
  }
  // Two corners are just the start and the end, so nothing made the path bend.
  static bool straight(const nav::PathResult& p) { return p.complete && p.corners.size() == 2; }
};

// liftName looks names up by these values, so both lists must keep the same order.
enum class Lift { DestroyComponent, DestroyObject, DisableComponent, DeactivateObject, CarvingOff };

class NavObstacleLifted : public NavModuleObstacles, public ::testing::WithParamInterface<Lift> {};

TEST_P(NavObstacleLifted, ACarveBendsThePathUntilTheObstacleGoes) {
  floor(40);
  ASSERT_TRUE(straight(Navigation::calculatePath(kFrom, kTo)));
  NavMeshObstacle* ob = barrier(false);
  settle();
  EXPECT_TRUE(ob->isCarved());
  const nav::PathResult around = Navigation::calculatePath(kFrom, kTo);
  EXPECT_TRUE(around.complete);
  EXPECT_GT(around.corners.size(), 2u);
  // Round an end of the box the way is about 2 x 10.8 + 2 = 23.6 m, against 20 m straight, so 22 m
  // separates the two.
  EXPECT_GT(around.length(), 22.0f);

  // Taken before the switch, while the component is certain to be alive.
  GameObject& o = ob->gameObject();
  switch (GetParam()) {
    case Lift::DestroyComponent: engine.destroy(ob); break;
    case Lift::DestroyObject: engine.destroy(&o); break;
    case Lift::DisableComponent: ob->setEnabled(false); break;
    case Lift::DeactivateObject: o.setActive(false); break;
    case Lift::CarvingOff: ob->setCarving(false); break;
  }
  settle();
  const nav::PathResult back = Navigation::calculatePath(kFrom, kTo);
  EXPECT_TRUE(straight(back)) << back.corners.size() << " corners";
  EXPECT_NEAR(back.length(), 20.0f, 0.5f);
  EXPECT_EQ(nav->navMesh()->obstacleCount(), 0);
}

std::string liftName(const ::testing::TestParamInfo<Lift>& info) {
  const char* names[] = {"DestroyComponent", "DestroyObject", "DisableComponent", "DeactivateObject", "CarvingOff"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Nav, NavObstacleLifted,
                         ::testing::Values(Lift::DestroyComponent, Lift::DestroyObject, Lift::DisableComponent,
                                           Lift::DeactivateObject, Lift::CarvingOff), liftName);

TEST_F(NavModuleObstacles, AnObstacleThatCarvesOnlyAtRestWaitsForHalfASecond) {
  floor(40);
  NavMeshObstacle* ob = barrier(true);
  Transform& t = ob->transform();
  t.setPosition({0, 1, -10});
  for (int i = 0; i < 60; ++i) {  // slides in at 10 m/s: never at rest
    // A sixth of a metre per frame for 60 frames covers 10 m, so the box ends at z = 0, across the
    // line between kFrom and kTo.
    t.setPosition(t.position() + Vec3{0, 0, 1.0f / 6.0f});
    frame();
    EXPECT_FALSE(ob->isCarved()) << "frame " << i;
  }
  seconds(0.4f);
  EXPECT_FALSE(ob->isCarved()) << "carved before resting half a second";
  // The two waits bracket the limit: 0.4 s of rest is too short, 0.6 s in total is enough.
  seconds(0.2f);
  EXPECT_TRUE(ob->isCarved());
  settle();
  EXPECT_GT(Navigation::calculatePath(kFrom, kTo).length(), 22.0f);

  // A nudge below the threshold keeps the carve; a real move lifts it.
  t.setPosition(t.position() + Vec3{0.05f, 0, 0});
  frame();
  EXPECT_TRUE(ob->isCarved());
  t.setPosition(t.position() + Vec3{0.5f, 0, 0});
  frame();
  EXPECT_FALSE(ob->isCarved());
}

TEST_F(NavModuleObstacles, ACylinderFollowsItsObjectsScale) {
  floor(40);
  GameObject* o = engine.createObject("Barrel");
  o->transform().setPosition({0, 1, 0});
  // No shape or radius is set on the obstacle, so the test leans on its defaults and the scale
  // alone makes it wide.
  o->transform().setLocalScale({6, 1, 6});  // radius 0.5 x 6 = 3 m
  NavMeshObstacle* ob = o->addComponent<NavMeshObstacle>();
  ob->setCarving(true);
  ob->setCarveOnlyStationary(false);
  settle();
  const nav::PathResult around = Navigation::calculatePath(kFrom, kTo);
  ASSERT_GT(around.corners.size(), 2u);
  float closest = 1e9f;
  // A path bends closest to what it avoids, so the corners are enough to measure. Both ends are 10
  // m away and cannot be the minimum; a carve that ignored the scale would let corners come well
  // within 3 m.
  for (const Vec3& c : around.corners) closest = std::min(closest, flat(c, {0, 0, 0}));
  EXPECT_GT(closest, 3.0f) << "the path cuts through the scaled barrel";
}

}  // namespace
}  // namespace zuvo::test
