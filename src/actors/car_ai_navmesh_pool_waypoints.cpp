/*
 * Drives a car round a list of waypoints, or after the player, and brings it back after a wreck. A
 * repeating TracePlayer picks the target and stores it in `player`, which therefore holds a
 * waypoint while the loop is followed. A contact leads to Bump or Remove, depending on `respawn`.
 * After Bump, prepareRespawn and the coroutine WaitForClearSpot take turns until the start spot is
 * free, and SetOff then holds the car back before it drives.
 */
#include "actors/car_ai_navmesh_pool_waypoints.h"

#include "actors/pursuit_rules.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "pooling/wreck_ring.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kWaitHeight = 10.0f;
constexpr float kRecheckSeconds = 0.7f;
constexpr float kRollOutPerSecond = 10.0f;
}  // namespace

void CarAINavmeshPoolWaypoints::describe(TypeBuilder<CarAINavmeshPoolWaypoints>& b) {
  b.name("CarAINavmeshPoolWaypoints")
      .inherit<PursuerCar>()
      .field("hylyt", &CarAINavmeshPoolWaypoints::hylyt)
      .field("moveSpeed", &CarAINavmeshPoolWaypoints::moveSpeed)
      .field("useWaypoints", &CarAINavmeshPoolWaypoints::useWaypoints)
      .field("waypoints", &CarAINavmeshPoolWaypoints::waypoints)
      .field("closeDist", &CarAINavmeshPoolWaypoints::closeDist)
      .message("TracePlayer", &CarAINavmeshPoolWaypoints::TracePlayer)
      .message("Bump", &CarAINavmeshPoolWaypoints::Bump)
      .validate([](const CarAINavmeshPoolWaypoints& c, auto& errors) {
        // 0 passes and gives a car that stands still; -1 is refused.
        if (c.moveSpeed < 0) errors.push_back("moveSpeed must be 0 or more");
      });
}

// Defaults for the range from which Start draws the first wait: 1 to 4 seconds.
CarAINavmeshPoolWaypoints::CarAINavmeshPoolWaypoints() {
  minWait = 1.0f;
  maxWait = 4.0f;
}

void CarAINavmeshPoolWaypoints::Start() {
  navMeshComponent = getComponent<NavMeshAgent>();
  rb = getComponent<Rigidbody>();
  takeStartPose();
  setAgentSpeed(static_cast<float>(moveSpeed));
  invokeRepeating("TracePlayer", tracingFrequency, tracingFrequency);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(1);
  if (respawn) startCoroutine(SetOff(Ref<CarAINavmeshPoolWaypoints>(this), gameRandom().Range(minWait, maxWait)));
}

Task CarAINavmeshPoolWaypoints::SetOff(Ref<CarAINavmeshPoolWaypoints> self, float wait) {
  if (self) self->setAgentSpeed(0);
  co_await WaitForSeconds{wait};
  // The car may have been destroyed during the wait, so the reference is checked again.
  if (self) self->setAgentSpeed(static_cast<float>(self->moveSpeed));
}

void CarAINavmeshPoolWaypoints::Update() {
  PursuerCar::Update();
  NavMeshAgent* a = agent();
  // Scaled by the frame time, so the slowing does not depend on the frame rate: from 16 the car
  // rolls out in about 1.6 s.
  if (roundOver() && a && a->speed() > 0) setAgentSpeed(a->speed() - kRollOutPerSecond * Time::deltaTime());
}

void CarAINavmeshPoolWaypoints::TracePlayer() {
  if (followsWaypoints()) {
    const size_t count = waypoints.size();
    // Keeps the index inside the list, also if it was set from outside or the list got shorter;
    // the lookups below rely on it.
    if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(count)) currentWaypoint = 0;
    if (GameObject* wp = waypoints[static_cast<size_t>(currentWaypoint)].get()) {
      // Advances before the target is stored below, so the same call already steers to the next
      // waypoint. With 4 waypoints, index 3 gives (3 + 1) % 4 = 0 and the loop closes.
      if (Distance(transform().position(), wp->transform().position()) < closeDist)
        currentWaypoint = (currentWaypoint + 1) % static_cast<int>(count);
    }
    player = waypoints[static_cast<size_t>(currentWaypoint)];
  } else if (!player) {
    player = Engine::current().findWithTag("Player");
  }
  NavMeshAgent* a = agent();
  if (!a || !a->enabled()) return;
  GameObject* target = player.get();
  if (!target) return;
  if (followsWaypoints())
    pursuit::driveTo(*a, target->transform().position());
  else
    pursuit::chasePlayer(*a, transform().position(), target->transform().position());
}

void CarAINavmeshPoolWaypoints::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (!other || other->layer() == pursuit::kGroundLayer || other->compareTag("Score")) return;
  if (canWreck()) pursuit::logContactWreck(gameObject(), *other);
  if (respawn) {
    Bump();
  } else {
    Remove();
  }
}

void CarAINavmeshPoolWaypoints::countWreck() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    gm->Add(1);
    gm->EnemyCalculate(-1);
  }
}

void CarAINavmeshPoolWaypoints::showWreck() {
  // Reads the car's pose, so it has to run before the car is teleported or parked. Without a ring
  // no wreck appears, but countWreck has scored it all the same.
  if (WreckRing* ring = hylyt.get()) ring->Uusi(transform().position(), transform().rotation(), velocity);
}

void CarAINavmeshPoolWaypoints::Bump() {
  if (!canWreck()) return;
  freezeWreck();
  countWreck();
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  showWreck();
  prepareRespawn();
}

void CarAINavmeshPoolWaypoints::Remove() {
  if (!canWreck()) return;
  freezeForGood();
  countWreck();
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  showWreck();
  parkForGood();
}

void CarAINavmeshPoolWaypoints::prepareRespawn() {
  // Keeps a single wait running; a second one would retry the respawn beside the first.
  if (isWaiting) return;
  teleport(startSpot + Vec3::up() * kWaitHeight);
  if (checkStartSpot()) {
    respawnNow();
  } else {
    startCoroutine(WaitForClearSpot(Ref<CarAINavmeshPoolWaypoints>(this)));
  }
}

Task CarAINavmeshPoolWaypoints::WaitForClearSpot(Ref<CarAINavmeshPoolWaypoints> self) {
  if (!self) co_return;
  self->isWaiting = true;
  co_await WaitForSeconds{kRecheckSeconds};
  if (!self) co_return;
  // Must be cleared before prepareRespawn, which returns at once while it is set and would leave
  // the car hanging above its spot.
  self->isWaiting = false;
  if (self->bump) self->prepareRespawn();
}

void CarAINavmeshPoolWaypoints::respawnNow() {
  currentWaypoint = 0;
  teleport(startSpot, startRot);
  reviveAtStart();
  startCoroutine(SetOff(Ref<CarAINavmeshPoolWaypoints>(this), setOffWait()));
}

}  // namespace zuvo
