#pragma once
// The tank: its agent drives it toward the player, the hull turning on the
// spot first while the player lies 45 degrees or more off its nose; within
// `shootDist` it stands and fires `ammus` from `gunEnd` every `fireRate`
// seconds, the turret `tykki` turning after the player. It counts as one
// enemy for the rest of the stage (nothing wrecks it) and stands still once
// the round is over or `bump` is set.
//
// Without a target (no "Player" yet and no round-manager target) it neither
// drives nor shoots, and looks for the "Player" again every frame.
//
// Scene fields: navMeshComponent (own), smokePrefab (own particle system),
// suuliekki, moveSpeed, gunEnd, ammus, tykki, fireRate, shootDist, damping,
// smooth. Message: "Bump" plays the smoke.
#include "platform/core/component.h"

namespace zuvo {

class Collider;
class NavMeshAgent;
class ParticleSystem;

class TankCtrl : public Component {
 public:
  static void describe(TypeBuilder<TankCtrl>& b);

  Ref<NavMeshAgent> navMeshComponent;
  ObjectRef player;
  bool bump = false;
  Ref<ParticleSystem> smokePrefab;
  Ref<ParticleSystem> suuliekki;  // scene
  float moveSpeed = 4;
  ObjectRef gunEnd;               // scene
  ObjectRef ammus;                // scene
  ObjectRef tykki;                // scene
  float fireRate = 1.6f;
  float lastShot = 0;
  bool firing = false;
  float dist = 0;                 // squared distance to the player
  float shootDist = 24;
  float damping = 3;
  bool smooth = true;

  // The hull may roll only while the player is less than this far off its nose.
  static constexpr float kDriveAngle = 45;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void Bump();

 private:
  GameObject* target();
  void drive(GameObject& to);
  void shoot(GameObject& at);
  void fire();
  bool reportedMissing_ = false;
  bool reportedNoParts_ = false;
};

}  // namespace zuvo
