/*
 * Takes a chasing car through a cycle of driving, wrecking and coming back to its start spot.
 * TracePlayer steers it on a repeating call, while a counting contact or a delayed kill leads to
 * Bump when `respawn` is set and to Remove when it is not. Bump shows a wreck, hides the car and
 * retries through WaitUntilCourseClear until the start spot is free; respawnNow then brings the
 * car back. Both endings do nothing unless canWreck agrees.
 */
#include "actors/car_ai_navmesh_pool.h"

#include "actors/pursuit_rules.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer_component.h"
#include "pooling/wreck_ring.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kHideHeight = 50.0f;
constexpr float kHomeSlowStep = 0.5f;
constexpr float kHomeSlowFloor = 2.0f;
constexpr float kHomeCrawl = 1.0f;
}  // namespace

void CarAINavmeshPool::describe(TypeBuilder<CarAINavmeshPool>& b) {
  b.name("CarAINavmeshPool")
      .inherit<PursuerCar>()
      .field("isPolice", &CarAINavmeshPool::isPolice)
      .field("isSwat", &CarAINavmeshPool::isSwat)
      .field("heavyVehicle", &CarAINavmeshPool::heavyVehicle)
      .message("TracePlayer", &CarAINavmeshPool::TracePlayer)
      .message("DoRespawn", &CarAINavmeshPool::DoRespawn)
      .message("DoKill", &CarAINavmeshPool::DoKill)
      .message("WaitUntilCourseClear", &CarAINavmeshPool::WaitUntilCourseClear)
      .message("Bump", &CarAINavmeshPool::Bump)
      .message("Kill", &CarAINavmeshPool::Kill);
}

void CarAINavmeshPool::Start() {
  Engine& engine = Engine::current();
  if (isSwat) {
    hylytSwat = engine.findObjectOfType<HylytSwat>();
    if (!hylytSwat) log::error("actors", "error, pool not found");
  } else {
    hylyt = engine.findObjectOfType<Hylyt>();
    if (!hylyt) log::error("actors", "error, pool not found");
  }
  takeStartPose();
  setAgentSpeed(pursuit::storedPursuerSpeed());
  invokeRepeating("TracePlayer", tracingFrequency, tracingFrequency);
  if (isPolice) {
    if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(1);
  }
  // Filled once, so a renderer added to the car later would not be hidden by showRenderers.
  children.clear();
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>(true)) children.push_back(Ref<Renderer>(r));
  if (respawn) {
    // Overrides the speed set above: the car stands until DoRespawn gives it back after a random
    // wait, so cars started together need not set off together.
    setAgentSpeed(0);
    invoke("DoRespawn", gameRandom().Range(minWait, maxWait));
  }
}

void CarAINavmeshPool::TracePlayer() {
  if (!player) player = Engine::current().findWithTag("Player");
  NavMeshAgent* a = agent();
  // Bump and Remove switch the agent off while this call goes on repeating; the check keeps a
  // wrecked car from being given destinations.
  if (!a || !a->enabled()) return;
  if (roundOver()) {
    pursuit::driveTo(*a, startSpot);
    // One step per call: 3 goes to 2.5, then to 2, and as 2 is not above the floor the next call
    // sets the crawl speed of 1. A car standing at 0 also gets 1.
    a->setSpeed(a->speed() > kHomeSlowFloor ? a->speed() - kHomeSlowStep : kHomeCrawl);
    return;
  }
  if (GameObject* target = player.get()) pursuit::chasePlayer(*a, transform().position(), target->transform().position());
}

bool CarAINavmeshPool::countsAsHit(const GameObject& other) const {
  const int layer = other.layer();
  if (heavyVehicle) {
    return layer != pursuit::kHeavyPassLayer && layer != pursuit::kGroundLayer && !other.compareTag("Player") &&
           !other.compareTag("Score") && !other.compareTag("Breakable");
  }
  return layer != pursuit::kGroundLayer && !other.compareTag("Score");
}

void CarAINavmeshPool::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !countsAsHit(*collision.gameObject)) return;
  if (canWreck()) pursuit::logContactWreck(gameObject(), *collision.gameObject);
  if (respawn) {
    Bump();
  } else {
    Remove();
  }
}

WreckRing* CarAINavmeshPool::ring() const {
  if (isSwat) return hylytSwat.get();
  return hylyt.get();
}

void CarAINavmeshPool::countWreck() {
  if (!isPolice) return;
  pursuit::noteOfficerDown();
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    gm->CarCrash();
    gm->Add(1);
    gm->EnemyCalculate(-1);
  }
}

void CarAINavmeshPool::Bump() {
  if (!canWreck()) return;
  // The crash overtakes a delayed kill; left pending, it could wreck the car again after it has
  // come back.
  cancelInvoke("DoKill");
  freezeWreck();
  countWreck();
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  // Must run before prepareRespawn, which moves the car: the wreck takes its pose from the
  // transform and would otherwise appear at or above the start spot.
  if (WreckRing* r = ring()) r->Uusi(transform().position(), transform().rotation(), velocity);
  prepareRespawn();
}

void CarAINavmeshPool::Remove() {
  if (!canWreck()) return;
  cancelInvoke("DoKill");
  freezeForGood();
  countWreck();
  const Rigidbody* rb = body();
  const Vec3 thrown = rb ? rb->velocity() : Vec3{};
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  if (WreckRing* r = ring()) r->Uusi(transform().position(), transform().rotation(), thrown);
  parkForGood();
}

// A "Kill" for a car that is wrecked, or that came straight back from a wreck
// this frame, belongs to that crash: it is not scheduled.
void CarAINavmeshPool::Kill(float delay) {
  if (canWreck()) invoke("DoKill", delay);
}

void CarAINavmeshPool::DoKill() {
  if (!canWreck()) return;
  if (respawn) {
    Bump();
  } else {
    Remove();
  }
}

// Asks for the stored speed at each set-off, so a changed value takes effect from the next
// respawn.
void CarAINavmeshPool::DoRespawn() { setAgentSpeed(pursuit::storedPursuerSpeed()); }

void CarAINavmeshPool::WaitUntilCourseClear() {
  // Without `bump` the call does nothing, so a car on the road is not pulled back to its start.
  if (bump) prepareRespawn();
}

// Loops by way of the timer: a blocked spot schedules WaitUntilCourseClear, which calls this
// again, with a new random wait each time. A free spot brings the car back within the same call.
void CarAINavmeshPool::prepareRespawn() {
  teleport(startSpot + Vec3::up() * kHideHeight);
  showRenderers(false);
  if (checkStartSpot()) {
    respawnNow();
  } else {
    invoke("WaitUntilCourseClear", gameRandom().Range(minWait, maxWait));
  }
}

void CarAINavmeshPool::respawnNow() {
  teleport(startSpot, startRot);
  showRenderers(true);
  reviveAtStart();
  // The car is back in place at once, but gets its driving speed when DoRespawn runs after this
  // wait.
  invoke("DoRespawn", setOffWait());
}

void CarAINavmeshPool::showRenderers(bool visible) {
  for (const Ref<Renderer>& r : children) {
    if (Renderer* renderer = r.get()) renderer->setEnabled(visible);
  }
}

}  // namespace zuvo
