/*
 * Steers a truck through a list of waypoints in three separate steps. The repeating Tracing picks
 * the target and stores it in `kohde`, Update sets the velocity along the truck's own forward
 * axis, and LateUpdate turns the truck towards `kohde`. The path therefore bends only as fast as
 * the turn does.
 */
#include "vehicles/monster_truck_ctrl.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kFlatEpsilon = 1e-6f;
}

void MonsterTruckCtrl::describe(TypeBuilder<MonsterTruckCtrl>& b) {
  b.name("MonsterTruckCtrl")
      .field("tracingFrequency", &MonsterTruckCtrl::tracingFrequency)
      .field("moveSpeed", &MonsterTruckCtrl::moveSpeed)
      .field("waypoints", &MonsterTruckCtrl::waypoints)
      .field("closeDist", &MonsterTruckCtrl::closeDist)
      .field("turnSpeed", &MonsterTruckCtrl::turnSpeed)
      .message("Tracing", &MonsterTruckCtrl::Tracing)
      .validate([](const MonsterTruckCtrl& c, auto& errors) {
        if (!(c.tracingFrequency > 0)) errors.push_back("tracingFrequency must be above 0");
      });
}

void MonsterTruckCtrl::Start() {
  rb = Ref<Rigidbody>(getComponent<Rigidbody>());
  if (waypoints.empty()) log::warn("actors", gameObject().name() + ": no waypoints; driving straight on");
  invokeRepeating("Tracing", tracingFrequency, tracingFrequency);
}

void MonsterTruckCtrl::Tracing() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->gameOver && moveSpeed > 0) moveSpeed -= Time::deltaTime();
  if (waypoints.empty()) return;
  const int count = static_cast<int>(waypoints.size());
  if (currentWaypoint < 0 || currentWaypoint >= count) currentWaypoint = 0;
  if (GameObject* w = waypoints[static_cast<size_t>(currentWaypoint)].get()) {
    // Both sides are squared, so 16 means closer than 4 units: an offset of (3, 0, 2) gives 13 and
    // moves on.
    if ((w->transform().position() - transform().position()).sqrMagnitude() < static_cast<float>(closeDist))
      currentWaypoint = (currentWaypoint + 1) % count;
  }
  kohde = waypoints[static_cast<size_t>(currentWaypoint)];
}

void MonsterTruckCtrl::Update() {
  if (Rigidbody* body = rb.get()) body->setVelocity(transform().forward() * moveSpeed);
}

// Turns about the vertical axis only: the yaw of the horizontal direction to
// the waypoint (none when the waypoint is straight above or below).
void MonsterTruckCtrl::LateUpdate() {
  // Null until the first Tracing, one `tracingFrequency` after Start; until then the truck keeps
  // its heading.
  GameObject* w = kohde.get();
  if (!w) return;
  const Vec3 to = w->transform().position() - transform().position();
  if (to.x * to.x + to.z * to.z < kFlatEpsilon) return;
  // x comes first because yaw 0 looks along +z: an offset of (1, 0, 1) gives 45 degrees.
  const float yaw = std::atan2(to.x, to.z) * kRad2Deg;
  const Quat goal = Euler(0, yaw, 0);
  // Each frame covers a share of the remaining angle, about 2.7 percent at 60 frames a second and
  // `turnSpeed` 1.6, so the turn eases out.
  transform().setRotation(Slerp(transform().rotation(), goal, Time::deltaTime() * turnSpeed));
}

}  // namespace zuvo
