#include "app/autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot_probe.h"
#include "app/autopilot_vehicle.h"
#include "app/autopilot_walk.h"
#include "app/runner_input.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "round/checkpoint_cs.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {

// A plan holds `first` (-1 left, 0 none, +1 right) until `switchAt` seconds,
// then `then` to the end of the look-ahead.
struct Plan {
  int first;
  float switchAt;
  int then;
};
constexpr Plan kPlans[] = {
    {0, 99, 0},       {-1, 99, -1},     {1, 99, 1},                                    // hold
    {-1, 0.2f, 0},    {-1, 0.45f, 0},   {-1, 0.9f, 0},  {1, 0.2f, 0}, {1, 0.45f, 0}, {1, 0.9f, 0},  // turn, straighten
    {0, 0.3f, -1},    {0, 0.8f, -1},    {0, 0.3f, 1},   {0, 0.8f, 1},                 // straight, then turn
    {-1, 0.45f, 1},   {-1, 0.9f, 1},    {1, 0.45f, -1}, {1, 0.9f, -1},                // swerve
};

constexpr float kSimStep = 1 / 30.0f;  // prediction step, seconds
constexpr float kThreatRange = 60;     // pursuers farther away are ignored
constexpr float kEscape = 1.5f;        // seconds a way on from a plan's end is followed
constexpr int kWaysOn[] = {0, -1, 1};  // straight on first: on open ground it settles the matter
constexpr float kDeepestSqueeze = 8;   // metres: closer than this is as bad as a touch

// The score of a plan: how long it stays clear comes first, touching an
// obstacle weighs more than a pursuer coming close (its course is a guess).
// Of plans that all meet a pursuer head-on, the one that passes it widest
// wins: swerving late past a car coming straight on leaves it no time to
// turn after the vehicle.
struct Outcome {
  float clearFor = 0;  // seconds before it touches an obstacle or comes close to a pursuer
  float hitAt = 0;     // seconds before it touches an obstacle
  float escape = 0;    // seconds the best way on from its end (straight, full left or right) stays clear
  float open = 0;      // 0..1: how far ahead is clear at its end
  float away = 1;      // 0..1: how far the nearest pursuer is at its end
  float cover = 0;     // 0..1: the share of near pursuers with an obstacle in their way at its end (1 with none near)
  float progress = 0;  // -1..1: on a lap stage, how much nearer the next gate its end lies, for the distance driven
  float squeeze = 0;   // metres: how far at worst a pursuer comes inside the room kept from it (0 when never)
};

// The gate to drive through next on a lap stage.
struct LapTarget {
  bool active = false;
  Vec3 gate;
};

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

LapTarget nextGate(const GeneralManager* gm) {
  LapTarget target;
  if (!gm || !gm->levelHasLapSystem) return target;
  for (const Ref<CheckpointCS>& ref : gm->raceCheckpoint) {
    const CheckpointCS* gate = ref.get();
    if (!gate || gate->porttinumero != gm->nextCheckpoint) continue;
    target.active = true;
    target.gate = gate->transform().position();
    break;
  }
  return target;
}

// -1..1: how much nearer the gate `to` lies than `from`, for the distance between.
float gateProgress(Vec3 from, Vec3 to, const LapTarget& lap) {
  const float driven = std::max(1.0f, flatDistance(from, to));
  return std::clamp((flatDistance(from, lap.gate) - flatDistance(to, lap.gate)) / driven, -1.0f, 1.0f);
}

// Seconds of look-ahead: long enough to turn the vehicle right round at full
// lock after the steering has eased in (from 1.5 s for the nimblest to 5 s).
float lookAhead(const AutopilotHandling& h) {
  // A wheel-physics vehicle turns at its turnSpeed less up to 1, in radians per second.
  const float yawRate = h.wheelPhysics ? std::max(0.1f, h.turnSpeed - 1)
                                       : std::max(0.1f, h.turnSpeed) * 30 * (3.14159265f / 180);
  const float easeIn = h.directSteer ? 0 : 1 / std::max(0.5f, h.steerSpeed);
  return std::clamp(2.0f * 3.14159265f / yawRate + easeIn, 1.5f, 5.0f);
}

// Moves `s` on one prediction step at a time under the key `keyAt(t)` gives,
// probing once per probe spacing; `visit(s, t)` returns false to stop.
// Returns the last time probed clear.
template <typename KeyAt, typename Visit>
float predict(AutopilotState& s, const AutopilotHandling& h, const PathProbe& probe, float duration, KeyAt keyAt,
              Visit visit) {
  float sinceProbe = 0, clear = 0;
  Vec3 last = s.position;
  for (float t = kSimStep; t <= duration + 1e-4f; t += kSimStep) {
    advance(s, h, keyAt(t), kSimStep);
    const Vec3 step = s.position - last;
    last = s.position;
    sinceProbe += std::sqrt(step.x * step.x + step.z * step.z);
    if (sinceProbe < probe.spacing()) continue;
    sinceProbe = 0;
    if (!visit(s, t)) return clear;
    clear = t;
  }
  return duration;
}

// A dead end is clear up to the horizon and not a moment after: from the end
// of a plan the vehicle must still be able to go straight on or turn away.
float escapeFrom(const AutopilotState& end, const AutopilotHandling& h, const PathProbe& probe) {
  float best = 0;
  for (int key : kWaysOn) {
    AutopilotState s = end;
    const float clear = predict(s, h, probe, kEscape, [key](float) { return key; },
                                [&probe](const AutopilotState& at, float) { return !probe.hits(at); });
    best = std::max(best, clear);
    if (best >= kEscape) break;
  }
  return best;
}

// Follows `plan` to the first touch of an obstacle, noting when a pursuer
// first comes close; a plan that stays clear to the end is scored there.
Outcome follow(const Plan& plan, const AutopilotVehicle& v, const PathProbe& probe, float horizon, const LapTarget& lap) {
  AutopilotState s = v.state;
  Outcome out;
  bool crowded = false;
  AutopilotState reached = s;
  out.hitAt = predict(s, v.handling, probe, horizon,
                      [&plan](float t) { return t <= plan.switchAt ? plan.first : plan.then; },
                      [&](const AutopilotState& at, float t) {
                        if (probe.hits(at)) return false;
                        const float room = probe.room(at, t);
                        crowded = crowded || room < 0;
                        out.squeeze = std::max(out.squeeze, std::min(-room, kDeepestSqueeze));
                        if (!crowded) out.clearFor = t;
                        reached = at;
                        return true;
                      });
  if (lap.active) out.progress = gateProgress(v.state.position, reached.position, lap);
  if (out.hitAt < horizon) return out;
  if (!crowded) out.clearFor = horizon;
  out.escape = escapeFrom(s, v.handling, probe);
  out.open = probe.openness(s);
  out.away = probe.away(s, horizon);
  out.cover = probe.cover(s, horizon);
  return out;
}

Autopilot::Steer steerOf(int key) {
  return key < 0 ? Autopilot::Steer::Left : key > 0 ? Autopilot::Steer::Right : Autopilot::Steer::None;
}

float planScore(const Plan& plan, const Outcome& o, float horizon, Autopilot::Steer last, bool lap) {
  const float steering = (plan.first != 0 ? std::min(plan.switchAt, horizon) : 0) +
                         (plan.then != 0 ? std::max(0.0f, horizon - plan.switchAt) : 0);
  // On a lap stage the way round the circuit counts for much: a plan that
  // stays clear as long but turns from the next gate leads the wrong way.
  // There too a pursuer met head-on is passed as wide as the track allows
  // (elsewhere there is room to turn away from it).
  const float progressWeight = lap ? 8.0f : 3.0f, squeezeWeight = lap ? 6.0f : 0.0f;
  float score = 10 * o.clearFor + 10 * o.hitAt + 4 * o.escape + 2 * o.open + 2 * o.away + 3 * o.cover +
                progressWeight * o.progress - squeezeWeight * o.squeeze - 1.0f * steering / horizon;
  const Autopilot::Steer first = steerOf(plan.first);
  if (first != last) {
    const bool reversal = first != Autopilot::Steer::None && last != Autopilot::Steer::None;
    score -= reversal ? 0.8f : 0.3f;
  }
  return score;
}

}  // namespace

void Autopilot::gatherThreats(Vec3 around) {
  threatPositions_.clear();
  threatVelocities_.clear();
  // Visited in place: no list of the pursuers is built each frame.
  engine_.forEachWithTag("Enemy", [&](GameObject& enemy) {
    const Vec3 p = enemy.transform().position();
    const float dx = p.x - around.x, dz = p.z - around.z;
    if (dx * dx + dz * dz > kThreatRange * kThreatRange) return true;
    Vec3 velocity;
    if (const NavMeshAgent* agent = enemy.getComponent<NavMeshAgent>()) velocity = agent->velocity();
    else if (const Rigidbody* body = enemy.getComponent<Rigidbody>()) velocity = body->velocity();
    threatPositions_.push_back(p);
    threatVelocities_.push_back(velocity);
    return true;
  });
}

Autopilot::Steer Autopilot::decide(Transform& vehicle) {
  Transform& root = vehicle.root();
  if (!(driving_ == ObjectRef(&root.gameObject()))) {
    driving_ = &root.gameObject();
    lastChoice_ = Steer::None;
  }
  if (const std::optional<int> walk = walkToParkedCar(engine_, root)) {
    lastChoice_ = steerOf(*walk);
    return lastChoice_;
  }
  const AutopilotVehicle v = readAutopilotVehicle(root);
  gatherThreats(v.state.position);

  const Physics::QueryBatch batch;  // nothing moves while the plans are probed
  const PathProbe probe(v, root, threatPositions_, threatVelocities_);
  const float horizon = lookAhead(v.handling);
  const LapTarget lap = nextGate(GeneralManager::Instance.get());
  const Plan* best = &kPlans[0];
  float bestScore = -1e30f;
  for (const Plan& plan : kPlans) {
    const float score = planScore(plan, follow(plan, v, probe, horizon, lap), horizon, lastChoice_, lap.active);
    if (score > bestScore) {
      bestScore = score;
      best = &plan;
    }
  }
  lastChoice_ = steerOf(best->first);
  return lastChoice_;
}

void Autopilot::afterFrame() {
  GeneralManager* gm = GeneralManager::Instance.get();
  Transform* vehicle = gm && gm->roundActive && !gm->gameOver ? gm->getPlayer() : nullptr;
  if (!vehicle) {
    driving_ = nullptr;  // the next round starts a fresh drive
    lastChoice_ = Steer::None;
  }
  hold(vehicle ? decide(*vehicle) : Steer::None);
}

void Autopilot::hold(Steer steer) {
  if (steer == held_) return;
  if (held_ == Steer::Left) input_.push(ScriptEvent::keyUp(0, Key::Left));
  if (held_ == Steer::Right) input_.push(ScriptEvent::keyUp(0, Key::Right));
  if (steer == Steer::Left) input_.push(ScriptEvent::keyDown(0, Key::Left));
  if (steer == Steer::Right) input_.push(ScriptEvent::keyDown(0, Key::Right));
  held_ = steer;
}

}  // namespace zuvo
