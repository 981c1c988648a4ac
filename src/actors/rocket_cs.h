#pragma once
// A rocket on its stand. Hit by anything tagged "Bullet" it ignites once:
// gravity off, its engine sound and the `fire` systems start, then each
// `smoke` system in turn after 0.6 s of real time (time scale or not); after
// the last it lifts off, the constant force `cf` pushing it up with
// `liftSpeed` each frame, and it switches itself off above 1000 units.
// A rocket without `cf` ignites but never lifts (logged once).
//
// Scene fields: liftSpeed, cf, fire, smoke.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/sequence.h"

namespace zuvo {

class ConstantForce;
class ParticleSystem;
class Rigidbody;

class RocketCS : public Component {
 public:
  static void describe(TypeBuilder<RocketCS>& b);

  float liftSpeed = 90000;
  Ref<ConstantForce> cf;                  // scene
  std::vector<Ref<ParticleSystem>> fire;  // scene
  std::vector<Ref<ParticleSystem>> smoke; // scene
  bool ignition = false;                  // lifting off
  bool busy = false;                      // igniting
  Ref<Rigidbody> rb;

  static constexpr float kSmokeStep = 0.6f;  // real seconds between smoke systems
  static constexpr float kGoneHeight = 1000;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  static Task Ignite(Ref<RocketCS> self);
  bool reportedNoForce_ = false;
};

}  // namespace zuvo
