#pragma once
// The runner on foot (vehicle DUMMY): steers like the cars but runs, slows
// down while turning and plays walk, jog and idle clips. While it walks the
// round clock stands at 0; walking into a parked car ("Parked") steals it:
// the car starts, the cameras follow it and the round clock starts from that
// moment. Any other hard contact (not the ground, not "Score") knocks the
// runner down once: the round ends and a ragdoll falls in its place, after
// which the runner does nothing more.
//
// Scene fields: ragdoll (template), speed (8.5, the top speed), acceleration
// (5), deceleration (4), turnSpeed (6), skidRight, skidLeft (trail emitters
// left in the world when it falls), walkAnim, idleAnim, jogAnim, myType.
// Messages: "Blocker" (knock down), "Bump" (carries out a pending knock-down).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "common/car_type.h"

namespace zuvo {

class Animation;
class Renderer;

class HumanCtrlCS : public Component {
 public:
  static void describe(TypeBuilder<HumanCtrlCS>& b);

  ObjectRef ragdoll;          // scene: the ragdoll spawned when knocked down
  float speed = 8.5f;
  float initSpeed = 0;        // the top speed, taken from `speed` at start
  float acceleration = 5;
  float deceleration = 4;
  float turnSpeed = 6;
  // Declared grip; nothing uses it for the movement.
  float initFriction = 4, friction = 4, sideFriction = 3, angleLimit = 170;
  ObjectRef skidRight, skidLeft;  // scene
  bool bump = false;          // a knock-down is pending
  bool grounded = false;
  float turnAngle = 0;
  Vec3 curVel;
  float steer = 0;
  float distToGround = 0;
  std::string walkAnim = "driver_walk", idleAnim = "driver_idle", jogAnim = "driver_jog";
  Ref<Animation> myAnim;
  CarType myType = CarType::DUMMY;
  std::vector<Ref<Renderer>> children;
  std::vector<ObjectRef> myParts;

  // Knocked down (or the car stolen): the runner's work is over.
  bool done() const { return done_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Blocker() {
    bump = true;
    knockCause_ = "blocked";
  }
  void Bump();  // the knock-down; acts only while `bump` is set, and once
  void ManualRestart() {}
  void Restart() {}

  // Steals the car `car` (the object holding the parked car's controller).
  void Steal(GameObject& car);

 private:
  void BlockerMessage(int) { Blocker(); }
  void run(float dt);
  void animate();
  bool done_ = false;
  std::string knockCause_;  // for the log line of the knock-down
};

}  // namespace zuvo
