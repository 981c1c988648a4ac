#pragma once
// A shell or bullet. With `usePhysics` it is pushed once along its forward
// axis (`power`) and flies as a rigid body; otherwise it moves itself at
// `speed` along its forward axis and sweeps a sphere of `bulletSize` each
// frame: "Player", "Enemy", "Tank" and "Breakable" colliders in it are sent
// "Bump", "Explodable" ones "Splode", untagged ones only stop it; each
// catch detonates it once more. A contact with anything but the ground
// does the same for what it touched (and leaves `firePrefab` on it). After
// `timer` seconds it detonates where it is.
//
// Detonating hides it, makes it heavy and pushes it on (an invisible body
// for its last second), creates `explosionPrefab` at the point and destroys
// the shell 1 s later. A "Player" it hits is also sent "GotHit" with 1, so
// the player's vehicle, which only carries out a wreck already pending when
// told "Bump", is wrecked by the blast.
//
// Scene fields: usePhysics, timer, speed, power, explosionPrefab,
// bulletSize, firePrefab.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Collider;
class ParticleSystem;
class Rigidbody;

class BulletCS : public Component {
 public:
  static void describe(TypeBuilder<BulletCS>& b);

  bool usePhysics = true;
  float timer = 1.8f;
  bool detonated = false;
  int speed = 65;
  float power = 12000;
  ObjectRef explosionPrefab;  // scene
  float bulletSize = 2;
  ObjectRef explosion;        // the explosion created last
  Ref<ParticleSystem> omaPartikkeli;
  ObjectRef firePrefab;       // scene, optional
  Ref<Rigidbody> rb;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Detonate(Vec3 point);

  // What a hit tells its target, by the target's tag.
  enum class Hit { Nothing, Stop, Bump, Splode };
  static Hit hitOf(const GameObject& target);
  // Sends what `hit` says ("GotHit" first to a "Player").
  static void tell(GameObject& target, Hit hit);

 private:
  void sweep();
  std::vector<Collider*> caught_;       // kept storage of the sweep
  std::vector<Ref<Collider>> found_;    // the sweep's catches, as handles
};

}  // namespace zuvo
