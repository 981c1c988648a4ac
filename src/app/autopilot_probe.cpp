#include "app/autopilot_probe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "stage/blocker.h"

namespace zuvo {

namespace {

constexpr float kMargin = 0.35f;       // kept clear around the footprint
constexpr float kBelow = 0.3f;         // the probe reaches below the body: kerbs are a hand high
constexpr float kThreatBody = 3;       // a pursuer's reach beyond the footprint
constexpr float kThreatLead = 1.0f;    // seconds a pursuer's course is followed ahead
constexpr float kThreatSpread = 0.1f;  // how fast, as a share of its speed, a pursuer's whereabouts grow uncertain
// A pursuer standing still (waiting to set off, or parked until the vehicle
// comes near) may start at any moment: its whereabouts grow uncertain as if
// it drove at least this fast.
constexpr float kRestingPursuerSpeed = 16;
constexpr float kOpenSeconds[] = {0.3f, 0.8f, 1.6f};  // straight probes after a plan, at its speed
constexpr float kShortestOpen = 5;     // units: the shortest straight probe
constexpr float kPursuerNose = 2.5f;   // a pursuer's half length: its way to the vehicle starts there
constexpr float kWayHeight = 0.5f;     // the way's height above the ground (knee-high beds block it)
constexpr float kWayHalfWidth = 0.25f;  // and its half width and half height
constexpr float kSafeDistance = 25;    // pursuers this far away from a plan's end no longer matter

// Ground (8), interface (9, 10), harmless wrecks (11) and broken parts (15)
// never end a drive; everything else is an obstacle.
constexpr uint32_t kObstacleMask =
    Physics::kAllLayers & ~((1u << 8) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 15));

// Its own body, wreckage ("Score") and pursuers (followed on their courses instead).
bool notAnObstacle(const Collider& c, const void* context) {
  // Of the triggers only a stage's edge blockers count: a player sees the
  // sea or the boards that they stand for.
  if (c.isTrigger()) return !c.gameObject().getComponent<Blocker>();
  const Transform& root = c.transform().root();
  if (&root == static_cast<const Transform*>(context)) return true;
  return c.gameObject().tag() == "Score" || root.gameObject().tag() == "Enemy";
}

}  // namespace

PathProbe::PathProbe(const AutopilotVehicle& v, const Transform& root, const std::vector<Vec3>& threats,
                     const std::vector<Vec3>& velocities)
    : v_(v), root_(root), threats_(threats), velocities_(velocities) {
  const AutopilotHandling& h = v.handling;
  half_ = h.halfExtents + Vec3{kMargin, kBelow * 0.5f, kMargin};
  centre_ = h.centre - Vec3{0, kBelow * 0.5f, 0};
  spacing_ = std::max(0.5f, std::min(h.halfExtents.z, 2 * h.halfExtents.x));
  threatReach_ = std::max(h.halfExtents.x, h.halfExtents.z) + kThreatBody;
}

bool PathProbe::hits(const AutopilotState& s) const { return touches(s.position, s.yaw, half_, centre_); }

float PathProbe::room(const AutopilotState& s, float t) const { return nearestPursuer(s, t) - threatReach_; }

float PathProbe::openness(const AutopilotState& s) const {
  const float speed = std::max(kShortestOpen, s.travel.magnitude() * s.speed);
  int clear = 0;
  for (float seconds : kOpenSeconds) {
    const float length = std::max(kShortestOpen, speed * seconds);
    const Vec3 half{half_.x, half_.y, length * 0.5f};
    const Vec3 centre = centre_ + Vec3{0, 0, v_.handling.halfExtents.z + length * 0.5f};
    if (touches(s.position, s.yaw, half, centre)) break;
    ++clear;
  }
  return static_cast<float>(clear) / static_cast<float>(std::size(kOpenSeconds));
}

float PathProbe::away(const AutopilotState& s, float t) const {
  return std::clamp(nearestPursuer(s, t), 0.0f, kSafeDistance) / kSafeDistance;
}

float PathProbe::cover(const AutopilotState& s, float t) const {
  const float vehicleReach = std::max(v_.handling.halfExtents.x, v_.handling.halfExtents.z);
  int near = 0, covered = 0;
  for (size_t i = 0; i < threats_.size(); ++i) {
    const Vec3 from = pursuerAt(i, t);
    const float dx = s.position.x - from.x, dz = s.position.z - from.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length > kSafeDistance) continue;
    ++near;
    const float way = length - kPursuerNose - vehicleReach;  // from its nose to the vehicle's side
    if (way <= 0) continue;
    const float along = (kPursuerNose + way * 0.5f) / length;
    const Vec3 middle{from.x + dx * along, s.position.y + kWayHeight, from.z + dz * along};
    if (touches(middle, std::atan2(dx, dz), Vec3{kWayHalfWidth, kWayHalfWidth, way * 0.5f}, Vec3{})) ++covered;
  }
  return near > 0 ? static_cast<float>(covered) / static_cast<float>(near) : 1.0f;
}

bool PathProbe::touches(Vec3 position, float yaw, Vec3 half, Vec3 localCentre) const {
  const Quat rotation = AngleAxis(yaw * (180 / 3.14159265f), Vec3::up());
  const Physics::ColliderVeto veto{&notAnObstacle, &root_};
  return Physics::checkBox(position + rotation * localCentre, half, rotation, kObstacleMask, Physics::TriggerRule::Hit,
                           v_.body, veto);
}

// Each pursuer is followed on its present course for a short while only
// (pursuers turn toward the vehicle).
Vec3 PathProbe::pursuerAt(size_t i, float t) const { return threats_[i] + velocities_[i] * std::min(t, kThreatLead); }

// The farther ahead, the wider the room kept from each pursuer.
float PathProbe::nearestPursuer(const AutopilotState& s, float t) const {
  float nearest = 1e9f;
  for (size_t i = 0; i < threats_.size(); ++i) {
    const Vec3 q = pursuerAt(i, t);
    const float dx = q.x - s.position.x, dz = q.z - s.position.z;
    const float speed = std::max(kRestingPursuerSpeed, velocities_[i].magnitude());
    nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz) - kThreatSpread * speed * t);
  }
  return nearest;
}

}  // namespace zuvo
