/*
 * Supplies the steps that the derived cars put in order: takeStartPose at the start, canWreck
 * before freezeWreck, then teleport and reviveAtStart for the way back, or parkForGood for a car
 * that stays away. `bump` links them: freezeWreck sets it, Update enforces the frozen state while
 * it lasts, and reviveAtStart clears it.
 */
#include "actors/pursuer_car.h"

#include "actors/pursuit_rules.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
const Vec3 kParkingSpot{2999.0f, 0.0f, 0.0f};
}

void PursuerCar::describe(TypeBuilder<PursuerCar>& b) {
  b.field("minWait", &PursuerCar::minWait)
      .field("maxWait", &PursuerCar::maxWait)
      .field("respawn", &PursuerCar::respawn)
      .field("tracingFrequency", &PursuerCar::tracingFrequency)
      .field("player", &PursuerCar::player)
      .field("navMeshComponent", &PursuerCar::navMeshComponent)
      .validate([](const PursuerCar& c, auto& errors) {
        // The negated comparisons also refuse NaN. Equal waits are allowed and give a fixed pause.
        if (!(c.minWait >= 0) || !(c.maxWait >= c.minWait)) errors.push_back("waits need 0 <= minWait <= maxWait");
        if (!(c.tracingFrequency > 0)) errors.push_back("tracingFrequency must be above 0");
      });
}

void PursuerCar::Update() {
  if (bump) {
    if (Rigidbody* rb = body(); rb && !rb->isKinematic()) rb->setIsKinematic(true);
    if (Collider* c = collider(); c && c->enabled()) c->setEnabled(false);
  }
  // A paused frame has no time: keep the last estimate.
  const float dt = Time::deltaTime();
  const Vec3 position = transform().position();
  // Moving 0.5 units in a 1/60 s frame gives 30 units per second. The test also avoids a division
  // by zero.
  if (dt > 0) velocity = (position - prevPos) / dt;
  prevPos = position;
}

void PursuerCar::teleport(Vec3 position) {
  transform().setPosition(position);
  // Without this the jump would count as driving: 10 units within a 1/60 s frame would read as 600
  // units per second.
  prevPos = position;
}

void PursuerCar::teleport(Vec3 position, Quat rotation) {
  transform().setPositionAndRotation(position, rotation);
  prevPos = position;
}

// A car wrecked and revived in frame 100 has `bump` clear again, yet cannot wreck until frame 101.
// wreckedOnce_ is needed because wreckFrame_ starts at 0, which alone would look like a wreck in
// frame 0.
bool PursuerCar::canWreck() const { return !bump && !(wreckedOnce_ && wreckFrame_ == Time::frameCount()); }

void PursuerCar::freezeWreck() {
  bump = true;
  wreckedOnce_ = true;
  wreckFrame_ = Time::frameCount();
  if (Collider* c = collider()) c->setEnabled(false);
  if (Rigidbody* rb = body()) rb->setIsKinematic(true);
}

void PursuerCar::freezeForGood() {
  freezeWreck();
  if (Renderer* own = getComponent<Renderer>()) own->setEnabled(false);
  if (Rigidbody* rb = body()) rb->setUseGravity(false);
}

void PursuerCar::parkForGood() {
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  teleport(kParkingSpot);
}

void PursuerCar::reviveAtStart() {
  bump = false;
  if (NavMeshAgent* a = agent()) {
    a->setEnabled(true);
    // The old path led on from where the car was wrecked; it is dropped only if the agent is on
    // the mesh.
    if (a->isOnNavMesh()) a->resetPath();
    a->setSpeed(0);
  }
  if (Collider* c = collider()) c->setEnabled(true);
  if (Rigidbody* rb = body()) rb->setIsKinematic(false);
}

void PursuerCar::takeStartPose() {
  // Must run before anything moves the car, since every later respawn returns to this pose.
  startSpot = transform().position();
  startRot = transform().rotation();
  prevPos = startSpot;
  if (!player) player = Engine::current().findWithTag("Player");
  if (!navMeshComponent) navMeshComponent = getComponent<NavMeshAgent>();
}

bool PursuerCar::checkStartSpot() {
  startSpotOpen = pursuit::startSpotOpen(startSpot);
  return startSpotOpen;
}

void PursuerCar::setAgentSpeed(float speed) {
  if (NavMeshAgent* a = agent()) a->setSpeed(speed < 0 ? 0 : speed);
}

NavMeshAgent* PursuerCar::agent() const { return navMeshComponent.get(); }
Rigidbody* PursuerCar::body() const { return getComponent<Rigidbody>(); }
Collider* PursuerCar::collider() const { return getComponent<Collider>(); }

bool PursuerCar::roundOver() {
  GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->gameOver;
}

float PursuerCar::setOffWait() { return gameRandom().Range(0.1f, 1.1f); }

}  // namespace zuvo
