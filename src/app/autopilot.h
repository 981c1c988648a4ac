#pragma once
// The built-in driver of --autopilot, playing as a careful player would.
// After each frame it reads the vehicle it drives (footprint, handling and
// motion, see autopilot_vehicle.h) and tries a handful of key plans over the
// next moments (hold left, right or nothing; turn a while and straighten; go
// straight a while and turn; swerve one way then the other), predicting the
// vehicle's path under each with the controller's own grip model. Each path
// is probed with the vehicle's box for anything it would touch (the ground,
// harmless wrecks and its own body do not count) and against where the
// pursuers are heading. A plan clear to its end is also tried onward (straight
// on, or full lock either way) so that it does not end in a pocket too tight
// to leave. The plan that stays clear longest (touching an obstacle counts
// worse than a pursuer coming close, whose course is only a guess), passes
// the pursuers widest, then has a way on, points at the most open space, keeps pursuers far off with
// obstacles in their way (pursuers closing in drive straight for the vehicle
// and so into what stands between), on a lap stage heads for the next gate,
// with the least steering, gives the key to
// hold for the next frame, pressed through the same input a player's
// keyboard uses.
//
// It reads only world state and keeps nothing from one round to the next, so
// a seeded headless run steers the same way every time and every round starts
// fresh. No allocation per frame once warmed up.
#include <vector>

#include "platform/core/handle.h"
#include "platform/math/vector.h"

namespace zuvo {

class Engine;
class InputQueue;
class Transform;

class Autopilot {
 public:
  enum class Steer { None, Left, Right };

  Autopilot(Engine& engine, InputQueue& input) : engine_(engine), input_(input) {}

  // Call between frames: decides and queues the key changes for the next one.
  void afterFrame();

  // The key to hold for `vehicle` now. A vehicle other than the last one
  // starts a fresh drive.
  Steer decide(Transform& vehicle);

 private:
  void hold(Steer steer);
  void gatherThreats(Vec3 around);

  Engine& engine_;
  InputQueue& input_;
  Steer held_ = Steer::None;     // the key held down now
  Steer lastChoice_ = Steer::None;  // the previous decision for `driving_`
  ObjectRef driving_;            // the vehicle of the current drive
  // The pursuers within reach and their velocities, refilled every frame.
  std::vector<Vec3> threatPositions_, threatVelocities_;
};

}  // namespace zuvo
