#pragma once
// What the rammer (CarAIRad) and the desert racer (DesertNPCCtrl) share: a
// car that moves itself without driving physics. Its navigation agent only
// plans; each frame the car yaws towards the agent's desired direction, its
// velocity catches up with its heading as fast as its grip allows (grip
// drops while it steers hard with a small slide angle), and it is moved by
// that velocity. A contact with anything off the ground and wreck layers
// wrecks it: it hides, waits at its start point for a random 0.6 to 2.2 s
// and drives again (`respawn`), or it becomes a tumbling wreck for good.
//
// Named calls: TracePlayer (repeating), ComeBack, DoKill.
// Messages: "Bump" (wreck for good; ignored while wrecked), "Kill" with a
// delay (wreck after it, as a contact would), "MyPaint" (livery index).
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class AudioSource;
class Collider;
class NavMeshAgent;
class ParticleSystem;
class Renderer;
class Rigidbody;

class SlidingCar : public Component {
 public:
  static void describe(TypeBuilder<SlidingCar>& b);

  bool respawn = true;            // scene: come back at the start point after a wreck
  ObjectRef crashedCar;           // scene: wreck body template left where it crashed
  Vec3 startpoint;
  Quat startrot;
  Ref<NavMeshAgent> navMeshComponent;  // scene: plans only, never moves the body
  float tracingFrequency = 0.2f;  // seconds between TracePlayer calls
  bool bump = false;              // wrecked
  float closeDist = 6;            // a waypoint counts as reached inside this
  ObjectRef player;               // the target: the player, or the current waypoint
  float turnAngle = 0, steer = 0;
  bool goRight = false, goLeft = false;
  float speed = 15;               // velocity model to units per second
  float initSpeed = 15;
  float acceleration = 10;        // rate at which grip recovers
  float deceleration = 3;         // rate at which grip drops while turning
  float turnSpeed = 8;            // steering rate and yaw factor
  float angleLimit = 68.8f;       // degrees of slide up to which steering lowers grip
  float aimLimit = 20;            // degrees of dead zone before it steers
  bool smoothRotate = false;      // steering decays smoothly instead of snapping to 0
  int rotationMultiplier = 30;    // yaw scale
  float initFriction = 2;         // grip to recover to (the starting friction)
  float sideFriction = 1.5f;      // grip at full steering
  float friction = 2;             // current grip
  bool useWaypoints = false;      // follow `waypoints` instead of the player
  std::vector<ObjectRef> waypoints;
  int currentWaypoint = 0;
  Ref<ParticleSystem> skidRight, skidLeft;
  Vec3 curVel;
  int myPaint = 0;                // livery handed to the wreck body
  std::vector<Ref<Renderer>> children;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void TracePlayer();
  // Wreck for good. Does nothing while already wrecked, so a blast's "Bump"
  // arriving with the car's own contact, or every later blast, changes nothing.
  void Bump();
  // Wreck and come back at the start point after a random wait.
  void Respawn();
  void ComeBack();
  void Kill(float delay);
  void DoKill();
  void MyPaint(int paint) { myPaint = paint; }

  // Whether a contact with `other` wrecks the car (anything off layers 8 and 11).
  static bool countsAsHit(const GameObject& other);
  // True when the car steers by the waypoint loop (a loop that is set and not empty).
  bool followsWaypoints() const { return useWaypoints && !waypoints.empty(); }

 protected:
  // The differences between the two kinds of car.
  virtual void takeParts() {}
  virtual void countStart() {}
  // Wreck bookkeeping and the blast, for a comeback and for good.
  virtual void reportComebackWreck() = 0;
  virtual void reportFinalWreck() = 0;
  virtual void paintWreckBody(GameObject& body) = 0;
  virtual void touchExplodable(GameObject& other) = 0;
  virtual void updateSkids(bool lagging, bool roundOver) = 0;
  virtual void stopSkidsForGood() = 0;
  virtual float comebackWait() const;

  void showRenderers(bool visible);
  void spawnWreckBody();
  void spawnExplosion(Vec3 at);
  Rigidbody* body() const;
  Collider* collider() const;
  NavMeshAgent* agent() const;
  static bool roundOver();

 private:
  void steerAndGrip(float dt);
  void advanceWaypoint();
  void aim();
  GameObject* target();
};

}  // namespace zuvo
