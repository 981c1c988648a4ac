#pragma once
// The ice rammer: a free rigid body that always faces the player and, while
// its wheels are on the ground, is pushed forward by a constant force up to
// `maxSpeed`. The first hit on anything but the ground, soft dressing, the
// player's broken parts or a wreck wrecks it for good: it smokes, jumps,
// loses its constraints and tumbles for the rest of the stage, leaving its
// wreck body. It counts neither as an enemy nor for the score.
//
// Scene fields: smokePrefab, crashedCar, navMeshComponent, player, turnSpeed,
// accel, maxSpeed. Messages: "Bump", "ManualCollision" (a wreck, once),
// "Respawn".
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class NavMeshAgent;
class ParticleSystem;
class Rigidbody;

class CarAIIce : public Component {
 public:
  static void describe(TypeBuilder<CarAIIce>& b);
  static constexpr float kRayStart = 1;    // above the pivot
  static constexpr float kRayLength = 1.5f; // reaches half a unit below the pivot (the wheels' contact)
  static constexpr float kCentreOfMassY = -0.6f;

  Ref<ParticleSystem> smokePrefab;
  bool grounded = false;
  ObjectRef crashedCar;
  Vec3 startpoint;
  Ref<NavMeshAgent> navMeshComponent;
  bool bump = false;  // wrecked
  ObjectRef player;
  float turnSpeed = 60;  // radians per second
  int accel = 5200;
  float maxSpeed = 30;
  Ref<Rigidbody> rb;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Bump();
  void ManualCollision() { Bump(); }
  void Respawn();

 private:
  bool checkGround() const;
  void leaveWreck();
  static Task ComeBack(Ref<CarAIIce> self, float wait);
};

}  // namespace zuvo
