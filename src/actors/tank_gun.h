#pragma once
// A gun emplacement: from `startDelay` seconds after the stage has loaded,
// while the round runs, it fires `ammus` from `gunEnd` every `fireRate`
// seconds at a player within `shootDist`; the turret `tykki` turns after the
// player about the gun's own up axis, also after the round is over.
// Without a "Player" at start it says "no player found" and removes itself.
// Without `colli` its shells are not told to pass through the gun (logged
// once).
//
// Scene fields: startDelay, fireRate, shootDist, ammus, tykki, gunEnd,
// colli, damping.
#include "platform/core/component.h"

namespace zuvo {

class Collider;

class TankGun : public Component {
 public:
  static void describe(TypeBuilder<TankGun>& b);

  float startDelay = 9;
  ObjectRef player;
  float dist = 0;  // squared distance to the player
  float fireRate = 2;
  float lastShot = 0;
  float shootDist = 24;
  ObjectRef ammus;       // scene
  ObjectRef tykki;       // scene
  ObjectRef gunEnd;      // scene
  bool firing = false;
  Ref<Collider> colli;   // scene
  float damping = 1.3f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool reportedNoCollider_ = false;
  bool reportedNoParts_ = false;
};

}  // namespace zuvo
