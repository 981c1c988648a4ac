/*
 * Chases a target with a navigation agent and turns a collision into a wreck in two stages.
 * OnEnable resets the car and starts the repeating TracePlayer, which refreshes the route, while
 * Update keeps the speed up or slows the car once the round is over. A contact or a delayed Kill
 * only sets bump; the next Update, or a "Bump" message before it, runs Crash. Crash settles the
 * round's counts, leaves a wreck and deactivates the object, which can then be enabled again.
 */
#include "actors/car_ai_navmesh.h"

#include <algorithm>

#include "actors/pursuit_rules.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/my_debug.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kFirstTrace = 0.4f;
constexpr float kStopRate = 5.0f;
constexpr float kRoundOverDamping = 0.98f;
constexpr float kBlastStrength = 10.0f;
constexpr float kBlastRadius = 3.0f;
constexpr float kBlastUpwards = 3.0f;
constexpr float kSamePlace = 0.00001f;
}  // namespace

void CarAINavmesh::describe(TypeBuilder<CarAINavmesh>& b) {
  b.name("CarAINavmesh")
      .field("isPolice", &CarAINavmesh::isPolice)
      .field("crashedCar", &CarAINavmesh::crashedCar)
      .field("player", &CarAINavmesh::player)
      .field("tracingFrequency", &CarAINavmesh::tracingFrequency)
      .field("moveSpeed", &CarAINavmesh::moveSpeed)
      .field("minSpeed", &CarAINavmesh::minSpeed)
      .message("TracePlayer", &CarAINavmesh::TracePlayer)
      .message("Kill", static_cast<void (CarAINavmesh::*)(float)>(&CarAINavmesh::Kill))
      .message("Bump", &CarAINavmesh::Bump)
      .validate([](const CarAINavmesh& c, auto& errors) {
        if (!(c.tracingFrequency > 0)) errors.push_back("tracingFrequency must be above 0");
        if (!(c.moveSpeed >= 0) || !(c.minSpeed >= 0)) errors.push_back("moveSpeed and minSpeed must be 0 or more");
      });
}

// Runs at every activation, so the flags left by an earlier crash are cleared here while the
// component handles found before are kept.
void CarAINavmesh::OnEnable() {
  bump = false;
  crash = false;
  if (!rb) rb = getComponent<Rigidbody>();
  if (!navMeshComponent) navMeshComponent = getComponent<NavMeshAgent>();
  startSpot = transform().position();
  pursuit::storedPursuerSpeed();
  NavMeshAgent* agent = navMeshComponent.get();
  if (agent) agent->setSpeed(moveSpeed);
  if (!gameObject().activeInHierarchy()) return;
  if (agent && agent->isOnNavMesh()) agent->resetPath();
  // Nothing in this class cancels the repeat, so the check keeps a reused car from tracing twice
  // per interval.
  if (!isInvoking("TracePlayer")) invokeRepeating("TracePlayer", kFirstTrace, tracingFrequency);
  if (isPolice) {
    // Crash takes this count back with -1.
    if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(1);
  }
}

void CarAINavmesh::TracePlayer() {
  if (!gameObject().activeInHierarchy()) return;
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!player && gm) player = gm->player;
  NavMeshAgent* agent = navMeshComponent.get();
  GameObject* target = player.get();
  if (bump || (gm && gm->gameOver) || !agent || !target) return;
  pursuit::chasePlayer(*agent, transform().position(), target->transform().position());
}

void CarAINavmesh::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!player && gm) player = gm->player;
  if (crash) return;
  NavMeshAgent* agent = navMeshComponent.get();
  Rigidbody* body = rb.get();
  // Tested before game over, so a crash already pending is still carried out after the round ends.
  if (bump) {
    if (agent) agent->setSpeed(0);
    Crash();
    return;
  }
  if (gm && gm->gameOver) {
    // Closes a share of the gap to zero each frame: 5 x 0.02 s = 0.1 takes speed 10 to 9. The
    // clamp stops a long frame from overshooting; 0.3 s would give 1.5 and is held to 1, a full
    // stop.
    if (agent) agent->setSpeed(agent->speed() + (0.0f - agent->speed()) * std::clamp(kStopRate * Time::deltaTime(), 0.0f, 1.0f));
    if (body) body->setVelocity(body->velocity() * kRoundOverDamping);
    return;
  }
  if (agent) agent->setEnabled(true);
  // A car slowed below minSpeed, for instance by being blocked, has its whole velocity replaced by
  // one along its nose.
  if (body && body->velocity().magnitude() < minSpeed) body->setVelocity(transform().forward() * minSpeed);
}

void CarAINavmesh::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || other->layer() == pursuit::kGroundLayer || other->layer() == pursuit::kWreckLayer) return;
  MyDebug::Log("police crashed into " + other->name());
  const Vec3 towards = other->transform().position() - transform().position();
  const float distance = towards.magnitude();
  // Keeps the unit direction to the other object for the wreck's blast: an offset of (3, 0, 4)
  // becomes (0.6, 0, 0.8). Nearly equal positions give zero instead of a division by almost
  // nothing.
  cPoint = distance < kSamePlace ? Vec3{} : towards / distance;
  if (other->compareTag("Explodable")) {
    GeneralManager* gm = GeneralManager::Instance.get();
    if (GameObject* effect = gm ? gm->exploPrefab.get() : nullptr) {
      InstantiateOptions at;
      at.position = other->transform().position();
      Engine::current().instantiate(*effect, at);
    }
    other->setActive(false);
  }
  // Only marks the crash, so several contacts before the next Update still make one wreck and one
  // score.
  bump = true;
}

// The delay ends by setting bump, so the wreck itself comes from the next Update, as after a
// collision.
void CarAINavmesh::Kill(float delay) { startCoroutine(KillAfter(Ref<CarAINavmesh>(this), delay)); }

Task CarAINavmesh::KillAfter(Ref<CarAINavmesh> self, float delay) {
  co_await WaitForSeconds{delay};
  if (self) self->bump = true;
}

// Carries out a crash that is already pending at once; without one the message does nothing.
void CarAINavmesh::Bump() {
  if (bump && !crash) Crash();
}

void CarAINavmesh::Crash() {
  if (!bump || crash) return;
  // Both flags change before any outside call, so a "Bump" arriving while this runs finds nothing
  // pending and cannot score twice.
  bump = false;
  crash = true;
  NavMeshAgent* agent = navMeshComponent.get();
  if (agent && agent->isOnNavMesh()) agent->resetPath();
  GeneralManager* gm = GeneralManager::Instance.get();
  const Vec3 position = transform().position();
  const Quat rotation = transform().rotation();
  if (gm) {
    // Only police cars were added to the enemy count, so only they score and are taken off it.
    if (isPolice) {
      gm->Add(1);
      gm->EnemyCalculate(-1);
    }
    gm->Explode(position);
  }
  if (GameObject* wreckTemplate = crashedCar.get()) {
    InstantiateOptions at;
    at.position = position;
    at.rotation = rotation;
    GameObject* wreck = Engine::current().instantiate(*wreckTemplate, at);
    // The blast is centred one unit from the car toward what it hit, which throws the wreck back
    // from the obstacle. VelocityChange makes the throw independent of the wreck's mass.
    if (Rigidbody* thrown = wreck->getComponent<Rigidbody>())
      thrown->addExplosionForce(kBlastStrength, position + cPoint, kBlastRadius, kBlastUpwards, ForceMode::VelocityChange);
  }
  gameObject().setActive(false);
}

}  // namespace zuvo
