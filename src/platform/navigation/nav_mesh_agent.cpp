/*
 * Ties a game object's agent settings and calls to one slot in a NavigationModule's crowd. The
 * slot is remembered as an id plus the serial of the module that issued it, and bound() resolves
 * that pair, so a link to a replaced module yields nothing. Operations and readings pass through
 * the stricter ready(), which also wants an active component and lets a due bake run first.
 * Accepted setting changes resend the whole parameter set. Disabling keeps the slot for reuse,
 * while onDoom() gives it up.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/component_checks.h"

namespace zuvo {

namespace checks = physics_checks;

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& b) {
  b.field("speed", &NavMeshAgent::speed_)
      .field("acceleration", &NavMeshAgent::acceleration_)
      .field("angularSpeed", &NavMeshAgent::angularSpeed_)
      .field("radius", &NavMeshAgent::radius_)
      .field("height", &NavMeshAgent::height_)
      .field("baseOffset", &NavMeshAgent::baseOffset_)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
      .field("avoidancePriority", &NavMeshAgent::avoidancePriority_)
      .field("autoBraking", &NavMeshAgent::autoBraking_)
      .field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance_)
      .field("goalLead", &NavMeshAgent::goalLead_)
      .field("updatePosition", &NavMeshAgent::updatePosition_)
      .field("updateRotation", &NavMeshAgent::updateRotation_)
      .validate([](const NavMeshAgent& a, std::vector<std::string>& errors) {
        checks::requireAtLeast(errors, "speed", a.speed_, 0);
        checks::requireAtLeast(errors, "acceleration", a.acceleration_, 0);
        checks::requireAtLeast(errors, "angularSpeed", a.angularSpeed_, 0);
        checks::requirePositive(errors, "radius", a.radius_);
        checks::requirePositive(errors, "height", a.height_);
        checks::requireFinite(errors, "baseOffset", a.baseOffset_);
        checks::requireAtLeast(errors, "stoppingDistance", a.stoppingDistance_, 0);
        checks::requireAtLeast(errors, "goalLead", a.goalLead_, 0);
      });
}

// --- Lifetime -------------------------------------------------------------------------

NavigationModule* NavMeshAgent::bound() const {
  if (link_.id.empty()) return nullptr;
  NavigationModule* m = gameObject().engine().module<NavigationModule>();
  // Ids mean something only in the crowd that issued them. If the link was made under serial 3 and
  // the engine now holds serial 4, the agent counts as unbound.
  return m && m->serial() == link_.module ? m : nullptr;
}

// Stricter than bound(): the crowd must also still recognise the id, so bindTo() re-enables a live
// slot and otherwise asks for a new one.
bool NavMeshAgent::boundTo(const NavigationModule& module) const {
  return !link_.id.empty() && link_.module == module.serial() && module.crowd().isValid(link_.id);
}

void NavMeshAgent::bindTo(NavigationModule& module) {
  if (boundTo(module)) {
    // The slot kept through OnDisable() restarts at the object's present position, as the object
    // may have moved meanwhile. Parameters are not passed, because paramsChanged() also sends
    // edits made while disabled.
    module.crowd().enable(link_.id, transform().position());
    return;
  }
  link_.id = module.crowd().addAgent(params(), transform().position(), true);
  link_.module = module.serial();
  module.track(*this);
}

void NavMeshAgent::OnEnable() {
  if (NavigationModule* m = gameObject().engine().module<NavigationModule>()) bindTo(*m);
}

void NavMeshAgent::OnDisable() {
  if (NavigationModule* m = bound()) m->crowd().disable(link_.id);
}

void NavMeshAgent::onDoom() {
  if (NavigationModule* m = bound()) m->crowd().removeAgent(link_.id);
  // With the id emptied, bound() returns null, so a late call cannot reach the slot that was just
  // given back.
  link_.id = {};
  link_.module = 0;
}

// Const readings come through here too, so even hasPath() can set off a bake.
NavigationModule* NavMeshAgent::ready() const {
  if (!isActiveAndEnabled()) return nullptr;
  NavigationModule* m = bound();
  if (m) m->navMesh();  // a bake that is due runs now and places this agent
  return m;
}

// --- Settings --------------------------------------------------------------------------

nav::AgentParams NavMeshAgent::params() const {
  nav::AgentParams p;
  p.speed = speed_;
  p.acceleration = acceleration_;
  p.angularSpeed = angularSpeed_;
  p.radius = radius_;
  p.height = height_;
  p.baseOffset = baseOffset_;
  p.stoppingDistance = stoppingDistance_;
  p.avoidancePriority = avoidancePriority_;
  p.autoBraking = autoBraking_;
  p.obstacleAvoidance = obstacleAvoidance_;
  p.goalLead = goalLead_;
  p.updatePosition = updatePosition_;
  p.updateRotation = updateRotation_;
  return p;
}

void NavMeshAgent::paramsChanged() {
  // Uses bound(), not ready(), so a disabled agent's edits are still sent and no bake is
  // triggered. When unbound, the value waits in its field until bindTo() hands params() to
  // addAgent().
  if (NavigationModule* m = bound()) m->crowd().setParams(link_.id, params());
}

void NavMeshAgent::assign(float& field, float value, const char* what, float minimum) {
  // NaN needs the isfinite test, since NaN < minimum is false and would slip through. On rejection
  // neither the field nor the crowd is touched.
  if (!std::isfinite(value) || value < minimum) {
    log::warn("nav", std::string("NavMeshAgent on '") + gameObject().name() + "': " + what + " " +
                         std::to_string(value) + " is not usable; the previous value is kept");
    return;
  }
  field = value;
  paramsChanged();
}

void NavMeshAgent::setSpeed(float v) { assign(speed_, v, "speed", 0); }
void NavMeshAgent::setAcceleration(float v) { assign(acceleration_, v, "acceleration", 0); }
void NavMeshAgent::setAngularSpeed(float v) { assign(angularSpeed_, v, "angularSpeed", 0); }
// assign() accepts a value equal to the minimum, so radius and height use 1e-3 where a minimum of
// 0 would let 0 in.
void NavMeshAgent::setRadius(float v) { assign(radius_, v, "radius", 1e-3f); }
void NavMeshAgent::setHeight(float v) { assign(height_, v, "height", 1e-3f); }
void NavMeshAgent::setBaseOffset(float v) { assign(baseOffset_, v, "baseOffset", -1e4f); }
void NavMeshAgent::setStoppingDistance(float v) { assign(stoppingDistance_, v, "stoppingDistance", 0); }
void NavMeshAgent::setGoalLead(float seconds) {
  // Repeating the present value resends nothing. NaN compares unequal to everything, so it still
  // reaches assign() and is logged.
  if (seconds != goalLead_) assign(goalLead_, seconds, "goalLead", 0);
}
void NavMeshAgent::setAvoidancePriority(int priority) {
  avoidancePriority_ = priority;
  paramsChanged();
}
void NavMeshAgent::setAutoBraking(bool on) {
  autoBraking_ = on;
  paramsChanged();
}
void NavMeshAgent::setObstacleAvoidance(bool on) {
  if (obstacleAvoidance_ == on) return;
  obstacleAvoidance_ = on;
  paramsChanged();
}
void NavMeshAgent::setUpdatePosition(bool on) {
  updatePosition_ = on;
  paramsChanged();
}
void NavMeshAgent::setUpdateRotation(bool on) {
  updateRotation_ = on;
  paramsChanged();
}

// --- Operations and readings -----------------------------------------------------------

bool NavMeshAgent::setDestination(Vec3 target) {
  NavigationModule* m = ready();
  return m && m->crowd().setDestination(link_.id, target);
}

bool NavMeshAgent::resetPath() {
  NavigationModule* m = ready();
  return m && m->crowd().resetPath(link_.id);
}

bool NavMeshAgent::warp(Vec3 position) {
  NavigationModule* m = ready();
  if (!m || !m->crowd().warp(link_.id, position)) return false;
  // Read back after the warp instead of using the argument, because the agent lands on nearby
  // floor and the base offset is added.
  if (updatePosition_) transform().setPosition(m->agentObjectPosition(link_.id));
  return true;
}

bool NavMeshAgent::isOnNavMesh() const {
  NavigationModule* m = ready();
  return m && m->crowd().isOnNavMesh(link_.id);
}

bool NavMeshAgent::hasPath() const {
  NavigationModule* m = ready();
  return m && m->crowd().hasPath(link_.id);
}

bool NavMeshAgent::pathPending() const {
  NavigationModule* m = ready();
  return m && m->crowd().pathPending(link_.id);
}

float NavMeshAgent::remainingDistance() const {
  NavigationModule* m = ready();
  // 0 also comes back when ready() fails, so it does not prove arrival by itself.
  return m ? m->crowd().remainingDistance(link_.id) : 0.0f;
}

std::optional<Vec3> NavMeshAgent::destination() const {
  NavigationModule* m = ready();
  return m ? m->crowd().destination(link_.id) : std::nullopt;
}

Vec3 NavMeshAgent::velocity() const {
  NavigationModule* m = ready();
  return m ? m->crowd().velocity(link_.id) : Vec3::zero();
}

Vec3 NavMeshAgent::desiredVelocity() const {
  NavigationModule* m = ready();
  return m ? m->crowd().desiredVelocity(link_.id) : Vec3::zero();
}

Vec3 NavMeshAgent::nextPosition() const {
  NavigationModule* m = ready();
  return m && m->crowd().isOnNavMesh(link_.id) ? m->agentObjectPosition(link_.id) : transform().position();
}

}  // namespace zuvo
