/*
 * Works a fixed gun with two separate per-frame paths. Update passes through a row of early exits
 * (round over, start delay, no player, out of range, still reloading) before it hands a shell to
 * turret_aim::fire, while LateUpdate keeps the turret turning whatever Update decided. Both rely
 * on the player reference that Start looks up once; if that object goes away, the gun falls idle.
 */
#include "actors/tank_gun.h"

#include "actors/turret_aim.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "round/general_manager.h"

namespace zuvo {

void TankGun::describe(TypeBuilder<TankGun>& b) {
  b.name("TankGun")
      .field("startDelay", &TankGun::startDelay)
      .field("fireRate", &TankGun::fireRate)
      .field("shootDist", &TankGun::shootDist)
      .field("ammus", &TankGun::ammus)
      .field("tykki", &TankGun::tykki)
      .field("gunEnd", &TankGun::gunEnd)
      .field("colli", &TankGun::colli)
      .field("damping", &TankGun::damping)
      .validate([](const TankGun& g, std::vector<std::string>& errors) {
        if (!(g.startDelay >= 0)) errors.push_back("startDelay must be >= 0");
        // A rate of 0 is allowed and lets the gun fire on each frame in which time has moved on.
        if (!(g.fireRate >= 0)) errors.push_back("fireRate must be >= 0");
        if (!(g.shootDist >= 0)) errors.push_back("shootDist must be >= 0");
      });
}

void TankGun::Start() {
  GameObject* found = Engine::current().findWithTag("Player");
  if (!found) {
    log::warn("actors", "no player found");
    Engine::current().destroy(this);
    return;
  }
  player = found;
}

void TankGun::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->gameOver) return;
  // The delay runs on the time since the stage loaded, while the reload below compares readings of
  // Time::time().
  if (Time::timeSinceLevelLoad() < startDelay) return;
  const GameObject* p = player.get();
  if (!p) return;
  dist = (p->transform().position() - transform().position()).sqrMagnitude();
  firing = dist < shootDist * shootDist;
  const float now = Time::time();
  if (!firing || now - lastShot <= fireRate) return;
  // Set before the parts are checked, so a gun with a part missing also waits out `fireRate`
  // between attempts.
  lastShot = now;
  const GameObject* shell = ammus.get();
  const GameObject* muzzle = gunEnd.get();
  const GameObject* turret = tykki.get();
  if (!shell || !muzzle || !turret) {
    if (!reportedNoParts_) log::warn("actors", gameObject().name() + ": the gun has no shell, muzzle or turret; it cannot fire");
    reportedNoParts_ = true;
    return;
  }
  Collider* own = colli.get();
  if (!own && !reportedNoCollider_) {
    log::warn("actors", gameObject().name() + ": the gun has no collider set (colli); its shells may meet the gun itself");
    reportedNoCollider_ = true;
  }
  // A null `own` is accepted; the shell is then created without any collision being ignored.
  turret_aim::fire(*shell, muzzle->transform(), turret->transform(), own);
}

void TankGun::LateUpdate() {
  const GameObject* p = player.get();
  GameObject* turret = tykki.get();
  if (!p || !turret) return;
  // The factor is a share of the remaining angle: with damping 1.3 and a 0.02 s frame it is 0.026,
  // so the turn slows as it nears the player.
  turret_aim::turnTowards(turret->transform(), p->transform().position(), transform().up(), Time::deltaTime() * damping);
}

}  // namespace zuvo
