// How a goal moves between the destinations a chaser hands over, and where
// it will be: straight on, round a circle, and where a chaser meets it.
#include "platform/navigation/nav_goal_motion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zuvo::nav {
namespace {

constexpr float kPi = 3.14159265f;

// A goal on a circle of radius r round the origin, `speed` m/s, turning
// +z toward +x, at time t.
Vec3 onCircle(float r, float speed, float t) {
  const float a = speed / r * t;
  return {r * std::sin(a), 0, r * std::cos(a)};
}

TEST(NavGoalMotion, PredictsStraightAndCircularMovement) {
  struct Case {
    const char* name;
    float radius;  // 0: a straight line along +x
    float speed;
  };
  const Case cases[] = {{"straight", 0, 12}, {"tight circle", 6.5f, 16.8f}, {"wide circle", 10.3f, 18.3f}};
  for (const Case& c : cases) {
    auto at = [&](float t) { return c.radius > 0 ? onCircle(c.radius, c.speed, t) : Vec3{c.speed * t, 0, 3}; };
    GoalMotion m;
    for (int i = 0; i <= 3; ++i) m.note(at(0.2f * static_cast<float>(i)), 0.2 * i);
    ASSERT_TRUE(m.moving()) << c.name;
    for (float ahead : {0.2f, 0.5f, 1.0f}) {
      const Vec3 expected = at(0.6f + ahead), got = m.predict(ahead);
      // The speed is measured along chords: a few per cent short on a tight circle.
      EXPECT_LT(std::hypot(got.x - expected.x, got.z - expected.z), 0.05f * c.speed * ahead + 0.05f)
          << c.name << ", " << ahead << " s ahead";
    }
  }
}

TEST(NavGoalMotion, NeedsTwoMomentsAndStartsAgainAfterATeleport) {
  GoalMotion m;
  m.note({0, 0, 0}, 1.0);
  m.note({5, 0, 0}, 1.0);  // the same instant: only the last counts
  EXPECT_FALSE(m.moving());
  EXPECT_EQ(m.predict(1.0f), (Vec3{5, 0, 0}));
  m.note({7, 0, 0}, 1.2);
  ASSERT_TRUE(m.moving());
  EXPECT_NEAR(m.velocity().x, 10.0f, 1e-3f);
  m.note({507, 0, 0}, 1.4);  // 2500 m/s: a respawn, not a chase
  EXPECT_FALSE(m.moving());
  EXPECT_EQ(m.intercept({0, 0, 0}, 20, 1.0f), (Vec3{507, 0, 0}));
}

// The meeting point is where the goal will be when a chaser at that speed
// gets there (within the look-ahead), not where it is now.
TEST(NavGoalMotion, TheChaserAndTheGoalReachTheMeetingPointTogether) {
  GoalMotion m;
  for (int i = 0; i <= 3; ++i) m.note(onCircle(8, 16, 0.2f * static_cast<float>(i)), 0.2 * i);
  const Vec3 chaser{0, 0, 0};  // in the middle of the circle: 8 m from every point of it
  const Vec3 meet = m.intercept(chaser, 16, 2.0f);
  EXPECT_NEAR(std::hypot(meet.x, meet.z), 8.0f, 0.3f) << "on the circle";
  // 8 m at 16 m/s: half a second on, which at 2 rad/s is 1 rad past where
  // the goal was last seen (at 1.2 rad).
  const float angle = std::atan2(meet.x, meet.z);
  EXPECT_NEAR(std::remainder(angle - 2.2f, 2 * kPi), 0.0f, 0.05f);
  EXPECT_EQ(m.intercept(chaser, 16, 0.0f), m.predict(0)) << "no look-ahead: the goal itself";
}

}  // namespace
}  // namespace zuvo::nav
