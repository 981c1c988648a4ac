#pragma once
// How an agent's goal moves, judged from the destinations its caller hands
// over (a chaser re-aims at its target every few frames), and where that
// goal will be: constant speed and constant turn, so a target driving in
// circles is met on its circle rather than chased round it.
#include "platform/math/vector.h"

namespace zuvo::nav {

class GoalMotion {
 public:
  // Forgets what it has seen (a new chase).
  void reset();
  // The caller's destination at crowd time `now` (seconds). Several in one
  // instant keep the last; a jump faster than any chase (a teleport) starts
  // the estimate again from there.
  void note(Vec3 target, double now);
  // Known once two destinations at different times were noted.
  bool moving() const { return samples_ >= 2; }
  // Flat, metres per second: along the last step between destinations, so
  // on a turn it points half a step behind the goal's heading.
  Vec3 velocity() const { return velocity_; }
  float turnRate() const { return turnRate_; }  // radians per second; positive turns +z toward +x
  // Where the goal is `t` seconds after the last destination.
  Vec3 predict(float t) const;
  // Where a chaser at `from`, moving at `speed`, meets the goal, looking at
  // most `maxLead` seconds ahead; the last destination while not moving.
  Vec3 intercept(Vec3 from, float speed, float maxLead) const;

 private:
  Vec3 last_;
  double at_ = 0;
  Vec3 velocity_;
  float turnRate_ = 0;
  float step_ = 0;  // seconds between the last two destinations
  int samples_ = 0;
};

}  // namespace zuvo::nav
