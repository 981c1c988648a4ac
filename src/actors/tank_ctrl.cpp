/*
 * Runs the tank frame by frame: Update halts the agent when the tank may not act, otherwise it
 * picks a target, steers toward it and then tests the range. That order matters, because firing
 * sets the agent's speed back to 0 after steering has set it. The turret is aimed apart from this
 * in LateUpdate, which reads the `player` reference filled by Start and target(). Both paths stop
 * on `bump` or a finished round.
 */
#include "actors/tank_ctrl.h"

#include "actors/turret_aim.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
// The centre of mass lies 1.5 below the origin, which makes the body harder to tip over.
const Vec3 kTankCentreOfMass{0, -1.5f, 0.2f};

// Without a round manager the round counts as still running.
bool tankRoundOver() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->gameOver;
}
}  // namespace

void TankCtrl::describe(TypeBuilder<TankCtrl>& b) {
  b.name("TankCtrl")
      .field("navMeshComponent", &TankCtrl::navMeshComponent)
      .field("smokePrefab", &TankCtrl::smokePrefab)
      .field("suuliekki", &TankCtrl::suuliekki)
      .field("moveSpeed", &TankCtrl::moveSpeed)
      .field("gunEnd", &TankCtrl::gunEnd)
      .field("ammus", &TankCtrl::ammus)
      .field("tykki", &TankCtrl::tykki)
      .field("fireRate", &TankCtrl::fireRate)
      .field("shootDist", &TankCtrl::shootDist)
      .field("damping", &TankCtrl::damping)
      .field("smooth", &TankCtrl::smooth)
      .message("Bump", &TankCtrl::Bump)
      .validate([](const TankCtrl& t, std::vector<std::string>& errors) {
        // The negated comparison also rejects NaN, which a plain `moveSpeed < 0` would let
        // through.
        if (!(t.moveSpeed >= 0)) errors.push_back("moveSpeed must be >= 0");
        if (!(t.fireRate >= 0)) errors.push_back("fireRate must be >= 0");
        if (!(t.shootDist >= 0)) errors.push_back("shootDist must be >= 0");
      });
}

void TankCtrl::Start() {
  if (GameObject* found = Engine::current().findWithTag("Player")) player = found;
  if (!navMeshComponent) navMeshComponent = getComponent<NavMeshAgent>();
  if (!smokePrefab) smokePrefab = getComponent<ParticleSystem>();
  if (Rigidbody* body = getComponent<Rigidbody>()) body->setCenterOfMass(kTankCentreOfMass);
  if (NavMeshAgent* agent = navMeshComponent.get()) agent->setSpeed(moveSpeed);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(1);
}

GameObject* TankCtrl::target() {
  if (GameObject* p = player.get()) return p;
  GameObject* found = Engine::current().findWithTag("Player");
  if (found) {
    // Only a tagged player is stored; the manager's target serves for this call alone, so the
    // search for the tag goes on.
    player = found;
  } else if (const GeneralManager* gm = GeneralManager::Instance.get()) {
    found = gm->target.get();
  }
  if (found) {
    reportedMissing_ = false;
  } else if (!reportedMissing_) {
    log::info("actors", gameObject().name() + ": no target yet; the tank waits");
    reportedMissing_ = true;
  }
  return found;
}

void TankCtrl::Update() {
  NavMeshAgent* agent = navMeshComponent.get();
  if (bump || tankRoundOver()) {
    if (agent) agent->setSpeed(0);
    return;
  }
  GameObject* to = target();
  if (!to) {
    if (agent) agent->setSpeed(0);
    return;
  }
  drive(*to);
  shoot(*to);
}

void TankCtrl::drive(GameObject& to) {
  NavMeshAgent* agent = navMeshComponent.get();
  if (!agent) return;
  const Vec3 goal = to.transform().position();
  // Speed and rotation are set anew on each call, since the turn below and fire() both leave the
  // agent at speed 0 with its own rotation off.
  agent->setSpeed(moveSpeed);
  agent->setUpdateRotation(true);
  agent->setDestination(goal);
  // Facing well away from the player, the hull turns on the spot first.
  Vec3 toGoal = goal - transform().position();
  toGoal.y = 0;
  Vec3 nose = transform().forward();
  nose.y = 0;
  // Both vectors are flattened, so height plays no part, and empty ones are skipped because they
  // have no angle. At 44 degrees the tank rolls; at exactly 45 it stops and turns.
  if (toGoal.sqrMagnitude() > 0 && nose.sqrMagnitude() > 0 && Angle(nose, toGoal) >= kDriveAngle) {
    agent->setSpeed(0);
    agent->setUpdateRotation(false);
    const Quat facing = LookRotation(toGoal);
    // The step is scaled by the frame time, so the turning rate does not depend on the frame rate.
    transform().setRotation(RotateTowards(transform().rotation(), facing, agent->angularSpeed() * Time::deltaTime()));
  }
}

void TankCtrl::shoot(GameObject& at) {
  dist = (at.transform().position() - transform().position()).sqrMagnitude();
  // Comparing squares spares a square root: a range of 24 gives 576, and a player at exactly 24 is
  // out of range.
  firing = dist < shootDist * shootDist;
  if (firing) fire();
}

void TankCtrl::fire() {
  if (NavMeshAgent* agent = navMeshComponent.get()) {
    agent->setSpeed(0);
    agent->setUpdateRotation(false);
  }
  const float now = Time::time();
  if (now - lastShot <= fireRate) return;
  const GameObject* shell = ammus.get();
  const GameObject* muzzle = gunEnd.get();
  const GameObject* turret = tykki.get();
  if (!shell || !muzzle || !turret) {
    if (!reportedNoParts_) log::warn("actors", gameObject().name() + ": the tank has no shell, muzzle or turret; it cannot fire");
    reportedNoParts_ = true;
    // The failed attempt counts as a shot, so the parts are looked up again only after another
    // `fireRate` seconds.
    lastShot = now;
    return;
  }
  if (ParticleSystem* flash = suuliekki.get()) flash->play();
  turret_aim::fire(*shell, muzzle->transform(), turret->transform(), getComponent<Collider>());
  lastShot = now;
}

void TankCtrl::LateUpdate() {
  if (bump || tankRoundOver()) return;
  GameObject* p = player.get();
  if (!p) {
    if (const GeneralManager* gm = GeneralManager::Instance.get()) p = gm->target.get();
  }
  GameObject* turret = tykki.get();
  if (!p || !turret) return;
  if (!smooth) {
    // This snaps to the target at once, whereas the eased turn below only yaws about the world up
    // axis.
    turret->transform().lookAt(p->transform().position());
    return;
  }
  turret_aim::turnTowards(turret->transform(), p->transform().position(), Vec3::up(), Time::deltaTime() * damping);
}

// Plays the smoke and leaves the `bump` flag, which halts the tank, as it is.
void TankCtrl::Bump() {
  if (ParticleSystem* smoke = smokePrefab.get()) smoke->play();
}

}  // namespace zuvo
