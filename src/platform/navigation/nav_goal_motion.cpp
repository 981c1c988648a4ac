#include "platform/navigation/nav_goal_motion.h"

#include <algorithm>
#include <cmath>

namespace zuvo::nav {
namespace {

constexpr float kTwoPi = 6.28318531f;
// Faster than this between two destinations is a teleport, not a chase.
constexpr float kMaxGoalSpeed = 120.0f;
// Below this the heading of the goal's movement means nothing.
constexpr float kMinTurnSpeed = 0.5f;
// Turns beyond this (a full circle in under a second) are noise.
constexpr float kMaxTurnRate = kTwoPi;
// Refinements of the meeting time.
constexpr int kInterceptSteps = 4;

float flatLength(Vec3 v) { return std::hypot(v.x, v.z); }
float heading(Vec3 v) { return std::atan2(v.x, v.z); }

}  // namespace

void GoalMotion::reset() { *this = GoalMotion{}; }

void GoalMotion::note(Vec3 target, double now) {
  if (samples_ == 0 || !(now > at_)) {
    last_ = target;
    at_ = now;
    samples_ = std::max(samples_, 1);
    return;
  }
  const float dt = static_cast<float>(now - at_);
  const Vec3 step = target - last_;
  const Vec3 v{step.x / dt, 0, step.z / dt};
  if (flatLength(v) > kMaxGoalSpeed) {
    reset();
    note(target, now);
    return;
  }
  turnRate_ = 0;
  if (samples_ >= 2 && flatLength(v) > kMinTurnSpeed && flatLength(velocity_) > kMinTurnSpeed) {
    const float turn = std::remainder(heading(v) - heading(velocity_), kTwoPi) / dt;
    turnRate_ = std::clamp(turn, -kMaxTurnRate, kMaxTurnRate);
  }
  velocity_ = v;
  step_ = dt;
  last_ = target;
  at_ = now;
  ++samples_;
}

Vec3 GoalMotion::predict(float t) const {
  if (!moving() || !(t > 0)) return last_;
  const float speed = flatLength(velocity_);
  if (std::fabs(turnRate_) < 1e-3f || speed < kMinTurnSpeed) return last_ + velocity_ * t;
  // The last step is a chord of the turn: the goal heads half the step's
  // turn further on and covers the arc, a little longer than the chord.
  const float halfTurn = 0.5f * turnRate_ * step_;
  const float arcSpeed = std::fabs(halfTurn) > 1e-4f ? speed * halfTurn / std::sin(halfTurn) : speed;
  const float h0 = heading(velocity_) + halfTurn, h1 = h0 + turnRate_ * t;
  const float r = arcSpeed / turnRate_;
  return last_ + Vec3{r * (std::cos(h0) - std::cos(h1)), 0, r * (std::sin(h1) - std::sin(h0))};
}

Vec3 GoalMotion::intercept(Vec3 from, float speed, float maxLead) const {
  if (!moving() || !(maxLead > 0) || !(speed > 0)) return last_;
  Vec3 aim = last_;
  for (int i = 0; i < kInterceptSteps; ++i) {
    const float t = std::min(maxLead, flatLength(aim - from) / speed);
    aim = predict(t);
  }
  return aim;
}

}  // namespace zuvo::nav
