// Value kinds: vectors, single axes, colours, rotations, creation order.
#include <gtest/gtest.h>

#include <cmath>

#include "tween_test_support.h"

namespace zuvo {
namespace {
using tween_test::FloatTarget;
using tween_test::linear;

// Runs tweens over vectors, single axes, colours, rotations and floats held in local variables,
// and compares them at known times. The getters and setters refer to those locals, which must
// therefore outlive the updates. Each test spends the creation frame with a zero update before it
// lets time pass.
TEST(TweenValues, SingleAxisTweensOfOneVectorDoNotFight) {
  TweenManager m;
  Vec3 pos{1, 2, 3};
  auto get = [&] { return pos; };
  auto set = [&](Vec3 v) { pos = v; };
  m.tweenVec3Axis(get, set, 0, 3.0f, linear(1.0f));
  // Each axis tween must change only its own component of the current vector. Writing back a whole
  // vector remembered from the start would return x to 1.
  m.tweenVec3Axis(get, set, 2, 5.0f, linear(2.0f));
  m.update(0, 0);
  m.update(1.0, 1.0);
  EXPECT_FLOAT_EQ(pos.x, 3.0f);
  EXPECT_FLOAT_EQ(pos.y, 2.0f);
  EXPECT_FLOAT_EQ(pos.z, 4.0f);
}

TEST(TweenValues, EulerRotationTakesTheShortWayOnEachAxis) {
  struct Case {
    Vec3 from, to, half;
  };
  // The difference on each axis is brought within half a turn: 10 to 350 becomes -20, so half-way
  // is 0. From 350 to 10 it is +20, and half-way reads 360, not wrapped to 0. Exactly 180 stays
  // positive.
  const Case cases[] = {
      {{0, 10, 0}, {0, 350, 0}, {0, 0, 0}},
      {{0, 350, 0}, {0, 10, 0}, {0, 360, 0}},
      {{90, 0, 270}, {0, 0, 0}, {45, 0, 315}},
      {{0, 0, 0}, {0, 180, 0}, {0, 90, 0}},
  };
  for (const Case& c : cases) {
    TweenManager m;
    Vec3 euler = c.from;
    m.tweenEuler([&] { return euler; }, [&](Vec3 v) { euler = v; }, c.to, linear(1.0f));
    m.update(0, 0);
    m.update(0.5, 0.5);
    EXPECT_NEAR(euler.x, c.half.x, 1e-4f);
    EXPECT_NEAR(euler.y, c.half.y, 1e-4f);
    EXPECT_NEAR(euler.z, c.half.z, 1e-4f);
  }
}

TEST(TweenValues, RelativeEulerSpinsThroughTheFullTurn) {
  TweenManager m;
  Vec3 euler{0, 0, 0};
  TweenOptions o = linear(1.0f);
  // The target becomes an offset that is not shortened; the short way would make 360 no turn at
  // all.
  o.relative = true;
  m.tweenEuler([&] { return euler; }, [&](Vec3 v) { euler = v; }, {0, 360, 0}, o);
  m.update(0, 0);
  m.update(0.25, 0.25);
  EXPECT_NEAR(euler.y, 90.0f, 1e-4f);
}

TEST(TweenValues, QuaternionTurnsAtConstantRateTheShortWay) {
  TweenManager m;
  const float s = std::sqrt(0.5f);
  Quat q = Quat::identity();
  // 90 degrees about y, written in the far hemisphere (negated).
  const Quat target{0, -s, 0, -s};
  m.tweenQuat([&] { return q; }, [&](Quat v) { q = v; }, target, linear(1.0f));
  m.update(0, 0);
  m.update(0.5, 0.5);
  // q and -q are the same rotation, so the sign of w is dropped. The long way round, 270 degrees,
  // would read 135 at half time.
  const float angle = 2 * std::acos(std::fabs(q.w)) * 180.0f / 3.14159265f;
  EXPECT_NEAR(angle, 45.0f, 1e-3f);
  const Vec3 turned = q * Vec3::forward();  // +z turns towards +x
  EXPECT_NEAR(turned.x, std::sin(3.14159265f / 4), 1e-4f);
  m.update(0.5, 0.5);
  EXPECT_NEAR(std::fabs(q.y), s, 1e-5f);
}

TEST(TweenValues, ColourAndRelativeVector) {
  TweenManager m;
  Color c{0, 0, 0, 1};
  Vec3 v{1, 1, 1};
  m.tweenColor([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, linear(1.0f));
  TweenOptions rel = linear(1.0f);
  rel.relative = true;
  m.tweenVec3([&] { return v; }, [&](Vec3 x) { v = x; }, {2, 0, -2}, rel);
  m.update(0, 0);
  m.update(0.5, 0.5);
  EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(v, (Vec3{2, 1, 0}));
}

TEST(TweenValues, TheNewestTweenOnAValueWinsEvenInAReusedSlot) {
  TweenManager m;
  FloatTarget x;
  const TweenId first = m.tweenFloat(x.getter(), x.setter(), 1.0f, linear(1.0f));
  m.tweenFloat(x.getter(), x.setter(), 10.0f, linear(1.0f));
  m.kill(first);  // frees the earlier slot for the next tween
  m.tweenFloat(x.getter(), x.setter(), -10.0f, linear(1.0f));
  m.update(0, 0);
  // Both tweens read their start here, on their first advance, and not in the zero update.
  // Starting from 0, the newest would end on -5.
  m.update(0.5, 0.5);
  // The newest runs last: it starts from the 5 just written and ends halfway
  // to -10. Run the other way round, the value would read 5.
  EXPECT_FLOAT_EQ(x.value, -2.5f);
}

}  // namespace
}  // namespace zuvo
