#include "app/autopilot.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {

// Paths tried, as curvatures (1/radius, positive turns right); the player's
// cars turn on a circle of about 12 units at full lock.
constexpr float kCurvatures[] = {-1 / 11.0f, -1 / 16.0f, -1 / 26.0f, 0, 1 / 26.0f, 1 / 16.0f, 1 / 11.0f};
constexpr float kStep = 1.6f;          // path sample spacing
constexpr int kSteps = 26;             // about 42 units ahead
constexpr float kBodyRadius = 1.35f;   // the car's footprint with a margin
constexpr float kBodyHeight = 0.6f;    // sphere centre above the ground: kerbs are a hand high
constexpr float kThreatRange = 40;     // pursuers farther away are ignored
constexpr float kThreatRadius = 7;     // a path passing closer than this to a pursuer is cut short
constexpr float kCurveCost = 40;       // per unit of curvature: keep straight when it makes no difference
constexpr float kChangeCost = 60;      // per unit of change from the last choice: no dithering

// Ground (8), interface (9, 10), harmless wrecks (11) and broken parts (15)
// never end a drive; everything else is an obstacle.
constexpr uint32_t kObstacleMask = Physics::kAllLayers & ~((1u << 8) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 15));
constexpr uint32_t kGroundMask = 1u << 8;

float flatHeading(Vec3 v) { return std::atan2(v.x, v.z); }

bool blocked(Vec3 centre, Transform& vehicle) {
  for (Collider* c : Physics::overlapSphere(centre, kBodyRadius, kObstacleMask, Physics::TriggerRule::Ignore)) {
    GameObject& hit = c->gameObject();
    if (&hit.transform().root() == &vehicle.root() || hit.tag() == "Score") continue;
    return true;
  }
  return false;
}

}  // namespace

Autopilot::Steer Autopilot::decide(Transform& vehicle) {
  Vec3 start = vehicle.position();
  if (auto ground = Physics::raycast(start + Vec3{0, 2, 0}, Vec3{0, -1, 0}, 6, kGroundMask, Physics::TriggerRule::Ignore)) {
    start.y = ground->point.y;
  }
  start.y += kBodyHeight;

  std::vector<Vec3> threats;
  for (GameObject* enemy : engine_.findGameObjectsWithTag("Enemy")) {
    if (!enemy->activeInHierarchy()) continue;
    const Vec3 p = enemy->transform().position();
    const float dx = p.x - start.x, dz = p.z - start.z;
    if (dx * dx + dz * dz < kThreatRange * kThreatRange) threats.push_back(p);
  }

  const Physics::QueryBatch batch;  // nothing moves while the arcs are walked
  float bestCurvature = 0;
  float bestScore = -1e9f;
  for (float curvature : kCurvatures) {
    // Walk the arc until something is in the way.
    Vec3 p = start;
    float heading = flatHeading(vehicle.forward());
    float clear = 0;
    for (int i = 0; i < kSteps; ++i) {
      heading += curvature * kStep;
      p += Vec3{std::sin(heading), 0, std::cos(heading)} * kStep;
      bool cut = blocked(p, vehicle);
      for (const Vec3& t : threats) {
        const float dx = t.x - p.x, dz = t.z - p.z;
        cut = cut || dx * dx + dz * dz < kThreatRadius * kThreatRadius;
      }
      if (cut) break;
      clear += kStep;
    }
    const float score = clear - kCurveCost * std::fabs(curvature) - kChangeCost * std::fabs(curvature - lastCurvature_);
    if (score > bestScore) {
      bestScore = score;
      bestCurvature = curvature;
    }
  }
  lastCurvature_ = bestCurvature;
  if (bestCurvature < 0) return Steer::Left;
  if (bestCurvature > 0) return Steer::Right;
  return Steer::None;
}

void Autopilot::afterFrame() {
  GeneralManager* gm = GeneralManager::Instance.get();
  Transform* vehicle = gm && !gm->gameOver ? gm->getPlayer() : nullptr;
  hold(vehicle ? decide(*vehicle) : Steer::None);
}

void Autopilot::hold(Steer steer) {
  if (steer == held_) return;
  InputScript changes;
  if (held_ == Steer::Left) changes.events.push_back(ScriptEvent::keyUp(0, Key::Left));
  if (held_ == Steer::Right) changes.events.push_back(ScriptEvent::keyUp(0, Key::Right));
  if (steer == Steer::Left) changes.events.push_back(ScriptEvent::keyDown(0, Key::Left));
  if (steer == Steer::Right) changes.events.push_back(ScriptEvent::keyDown(0, Key::Right));
  input_.playScript(std::move(changes));
  held_ = steer;
}

}  // namespace zuvo
