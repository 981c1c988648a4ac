#pragma once
// The automatic gun mounted on the player's car in the Zuvocalypse mode. Its
// trigger volume is the targeting zone: on the "aftermath" stage the first
// pursuer root tagged "Enemy" that enters is locked, the crosshair closes in
// on it while it stays, and after `shootAfterSeconds` of aiming the gun fires
// once ("Kill" with 0.15 to the target) and is free to lock the next one. A
// target that leaves first is dropped unshot. After the round, aiming at a
// locked live target goes on and may still fire.
#include "platform/core/component.h"

namespace zuvo {

class AudioSource;
class ParticleSystem;

class PlayerGun : public Component {
 public:
  static void describe(TypeBuilder<PlayerGun>& b);

  ObjectRef crosshair;            // scene: parked far above the stage while idle
  Ref<ParticleSystem> partikkelit;  // scene: muzzle flash
  Ref<AudioSource> myAudio;       // scene: the shot
  float shootAfterSeconds = 0.6f;
  float aimTime = 0;
  bool ammu = false;              // fire on the next frame
  ObjectRef currentTarget;

  static constexpr const char* kGunStage = "aftermath";

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void Fire();

 private:
  void parkCrosshair();
  static bool roundOver();
};

}  // namespace zuvo
