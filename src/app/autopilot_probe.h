#pragma once
// How the built-in driver asks the world about a predicted pose of its
// vehicle: would the vehicle's box (with a margin, reaching a little below
// the body for kerbs) touch an obstacle there, or would a pursuer on its
// present course be close by then; and, at the end of a plan, how far ahead
// is clear, how far away is the nearest pursuer and whether obstacles stand
// between the pursuers and the vehicle. The ground, interface layers,
// harmless wreckage and the vehicle's own body are never obstacles; pursuers
// are followed on their courses rather than probed where they are.
// Each probe is one any-hit box query; nothing is allocated.
#include <vector>

#include "app/autopilot_vehicle.h"

namespace zuvo {

class PathProbe {
 public:
  // `threats` and `velocities` (the pursuers within reach) must outlive the probe.
  PathProbe(const AutopilotVehicle& vehicle, const Transform& root, const std::vector<Vec3>& threats,
            const std::vector<Vec3>& velocities);

  // Path distance between two probes: boxes of consecutive probes overlap.
  float spacing() const { return spacing_; }
  // Would the vehicle's box at `s` touch an obstacle?
  bool hits(const AutopilotState& s) const;
  // `s` is where the vehicle would be `t` seconds from now: would a pursuer
  // on its present course be too close by then?
  bool crowded(const AutopilotState& s, float t) const { return room(s, t) < 0; }
  // How much room the nearest pursuer on its present course would leave at
  // `s` by time `t`, in metres: negative when it would be too close.
  float room(const AutopilotState& s, float t) const;
  // 0..1: the share of the straight runs ahead of `s` (a fraction of a second
  // up to over a second and a half at its speed) that are clear.
  float openness(const AutopilotState& s) const;
  // 0..1: how far the nearest pursuer would be from `s` at time `t`.
  float away(const AutopilotState& s, float t) const;
  // 0..1: the share of the pursuers near `s` at time `t` whose straight way
  // to it an obstacle blocks, 1 with none near. A pursuer closing in drives
  // straight for the vehicle, so an obstacle in between is one it may run
  // into.
  float cover(const AutopilotState& s, float t) const;

 private:
  bool touches(Vec3 position, float yaw, Vec3 half, Vec3 localCentre) const;
  float nearestPursuer(const AutopilotState& s, float t) const;
  Vec3 pursuerAt(size_t i, float t) const;

  const AutopilotVehicle& v_;
  const Transform& root_;
  const std::vector<Vec3>& threats_;
  const std::vector<Vec3>& velocities_;
  Vec3 half_, centre_;
  float spacing_ = 1;
  float threatReach_ = 0;
};

}  // namespace zuvo
