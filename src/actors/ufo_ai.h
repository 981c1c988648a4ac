#pragma once
// A UFO hunting the player: it hovers `height` above the target, bobbing,
// spinning and drifting toward it, pushes away from other UFOs (layer 12)
// within 10 units, and while the target is within `shootDist` it stops and
// fires a laser: a short beam (the LineRenderer on the same object) to an aim
// point near the target, refreshed every `aimRate` seconds, where the impact
// `ammus` (UfoBulletCS) is created every `fireRate` seconds. A contact with
// anything but the ground crashes it: gravity takes it, an explosion is
// spawned and the round manager counts one enemy fewer.
//
// Without a target (none tagged "Player" yet, or it is gone) it neither aims,
// shoots nor moves, and looks for the "Player" again every frame. A UFO
// without a sound source fires silently.
//
// Scene fields: speed, height, exploPrefab, ammus, aimRate, fireRate,
// shootDist, unsharpFactor, hoverHeight, hoverSpeed, friendly, myAudio,
// laserDuration, zOffset (no effect).
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class AudioSource;
class Collider;
class LineRenderer;
class Rigidbody;

class UfoAI : public Component {
 public:
  static void describe(TypeBuilder<UfoAI>& b);

  ObjectRef target;
  float speed = 7, initSpeed = 7;
  float height = 7;            // hover height above the target
  Vec3 dir;                    // toward the point `height` above the target
  Vec3 dodgeDir;               // away from a nearby UFO
  Ref<Rigidbody> rb;
  float spinSpeed = 1.16f;     // radians per second about the world up axis
  ObjectRef exploPrefab;       // scene
  bool bump = false;           // crashed
  ObjectRef ammus;             // scene: the laser impact
  float aimRate = 1, fireRate = 1.15f;
  float lastAim = 0, lastShot = 0;
  bool firing = false;
  float dist = 0;              // squared distance to the target
  float shootDist = 17;
  float unsharpFactor = 1;
  float hoverHeight = 1, hoverSpeed = 0.43f;
  float startY = 0;
  Ref<LineRenderer> line;      // own
  bool friendly = false;       // scene: never shoots
  Vec3 aim;
  float laserDuration = 0.1f;
  bool close_ = false;
  Ref<AudioSource> myAudio;    // scene
  Vec3 ufoAim;
  float zOffset = 6;           // no effect

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Shoot();
  void Move();
  void LookOut();

 private:
  bool findTarget();
  std::vector<Collider*> nearby_;  // kept storage of the look-out
  ObjectRef lastSeen_;             // the UFO the look-out last reported
  bool reportedMissing_ = false;
};

}  // namespace zuvo
