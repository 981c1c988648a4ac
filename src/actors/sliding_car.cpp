/*
 * Moves a car by its own velocity model and takes it through wrecking and coming back. TracePlayer
 * gives the navigation agent a destination on a timer; Update turns the car, blends its velocity
 * towards the new heading, moves it and then reads the agent's desired direction to choose the
 * next frame's steering. The flag `bump` marks a wreck and stops both. Respawn sets it until
 * ComeBack clears it, while Bump sets it for good. Derived cars add their reports, paint and skids
 * through virtual hooks.
 */
#include "actors/sliding_car.h"

#include "actors/pursuit_rules.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/renderer_component.h"
#include "round/general_manager.h"
#include "stage/destroy_soon_cs.h"

namespace zuvo {

namespace {
constexpr float kFirstTrace = 0.1f;
constexpr float kRoundOverSpeed = 4;
constexpr float kMinComeback = 0.6f, kMaxComeback = 2.2f;
}  // namespace

void SlidingCar::describe(TypeBuilder<SlidingCar>& b) {
  b.field("respawn", &SlidingCar::respawn)
      .field("crashedCar", &SlidingCar::crashedCar)
      .field("navMeshComponent", &SlidingCar::navMeshComponent)
      .field("tracingFrequency", &SlidingCar::tracingFrequency)
      .field("closeDist", &SlidingCar::closeDist)
      .field("player", &SlidingCar::player)
      .field("speed", &SlidingCar::speed)
      .field("acceleration", &SlidingCar::acceleration)
      .field("deceleration", &SlidingCar::deceleration)
      .field("turnSpeed", &SlidingCar::turnSpeed)
      .field("angleLimit", &SlidingCar::angleLimit)
      .field("aimLimit", &SlidingCar::aimLimit)
      .field("smoothRotate", &SlidingCar::smoothRotate)
      .field("rotationMultiplier", &SlidingCar::rotationMultiplier)
      .field("sideFriction", &SlidingCar::sideFriction)
      .field("friction", &SlidingCar::friction)
      .field("useWaypoints", &SlidingCar::useWaypoints)
      .field("waypoints", &SlidingCar::waypoints)
      .field("skidRight", &SlidingCar::skidRight)
      .field("skidLeft", &SlidingCar::skidLeft)
      .field("myPaint", &SlidingCar::myPaint)
      .message("TracePlayer", &SlidingCar::TracePlayer)
      .message("ComeBack", &SlidingCar::ComeBack)
      .message("DoKill", &SlidingCar::DoKill)
      .message("Bump", &SlidingCar::Bump)
      .message("Kill", &SlidingCar::Kill)
      .message("MyPaint", &SlidingCar::MyPaint)
      .validate([](const SlidingCar& c, auto& errors) {
        // Written as a negation so that NaN is reported too.
        if (!(c.tracingFrequency > 0)) errors.push_back("tracingFrequency must be above 0");
      });
}

void SlidingCar::Start() {
  children.clear();
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>(true)) children.emplace_back(r);
  startpoint = transform().position();
  startrot = transform().rotation();
  if (!navMeshComponent) navMeshComponent = getComponent<NavMeshAgent>();
  if (NavMeshAgent* a = agent()) {
    // Update writes the transform itself; if the agent moved or turned it as well, the two would
    // fight over the pose.
    a->setUpdatePosition(false);
    a->setUpdateRotation(false);
  }
  takeParts();
  countStart();
  if (!player) player = Engine::current().findWithTag("Player");
  initSpeed = speed;
  // The scene's friction becomes the grip that steerAndGrip recovers to, so it must be saved
  // before the first Update changes it.
  initFriction = friction;
  invokeRepeating("TracePlayer", kFirstTrace, tracingFrequency);
}

GameObject* SlidingCar::target() {
  if (followsWaypoints()) {
    // An index outside the list restarts the loop at 0; followsWaypoints has already ruled out an
    // empty list.
    if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(waypoints.size())) currentWaypoint = 0;
    return waypoints[static_cast<size_t>(currentWaypoint)].get();
  }
  // The player's vehicle may be spawned after this car started, or replaced.
  if (!player) player = Engine::current().findWithTag("Player");
  return player.get();
}

void SlidingCar::TracePlayer() {
  if (bump) return;
  NavMeshAgent* a = agent();
  if (!a || !a->enabled()) return;
  // After the round, a car on waypoints keeps driving its loop, while one that chases the player
  // is sent home to its start point.
  if (!roundOver() || followsWaypoints()) {
    if (GameObject* t = target()) a->setDestination(t->transform().position());
  } else {
    pursuit::driveTo(*a, startpoint);
  }
}

void SlidingCar::Update() {
  if (bump) {
    // Drops the last steering choice, so a car that comes back does not begin by turning the way
    // it did before the crash.
    goRight = goLeft = false;
    return;
  }
  const float dt = Time::deltaTime();
  // Works from the goRight and goLeft that aim() set at the end of the previous frame.
  steerAndGrip(dt);
  turnAngle = steer * turnSpeed;
  // With the default values full steering yaws 1 * 8 * 30 = 240 degrees per second.
  transform().rotate({0, turnAngle * dt * static_cast<float>(rotationMultiplier), 0});
  const Vec3 forward = transform().forward();
  // Grip sets both the length of the target velocity and how fast it is reached. At dt 0.02, grip
  // 2 closes 0.08 of the gap per frame and grip 1.5 only 0.045, which is what makes the car slide.
  // At grip 2 and speed 15 it tops out near 30 units per second.
  curVel = Lerp(curVel, forward * friction, friction * friction * dt);
  const bool over = roundOver();
  if (over) speed = Lerp(speed, kRoundOverSpeed, dt);
  updateSkids(std::abs(steer) > 0.7f || curVel.magnitude() < 0.8f * friction, over);
  transform().setPosition(transform().position() + curVel * speed * dt);
  advanceWaypoint();
  aim();
}

void SlidingCar::steerAndGrip(float dt) {
  const float slide = Angle(curVel, transform().forward());
  // The share of the steering gap closed this frame: 0.16 at turnSpeed 8 and dt 0.02. The clamp
  // stops a frame longer than 0.125 s from overshooting.
  const float steerRate = Clamp01(dt * turnSpeed);
  float gripTarget = initFriction;
  float gripRate = acceleration;
  if (!goRight && !goLeft) {
    steer = smoothRotate ? Lerp(steer, 0.0f, steerRate) : 0.0f;
  } else {
    steer = Lerp(steer, goRight ? 1.0f : -1.0f, steerRate);
    // Steering lowers grip only while the slide is below the limit; beyond it grip recovers
    // towards its starting value even in a turn. With sideFriction 1.5 the target is 1.5 at full
    // steering and 0.375 at half.
    if (slide < angleLimit) {
      gripTarget = steer * steer * sideFriction;
      gripRate = deceleration;
    }
  }
  friction = Lerp(friction, gripTarget, dt * gripRate);
}

void SlidingCar::advanceWaypoint() {
  if (!followsWaypoints()) return;
  GameObject* t = target();
  if (!t || Distance(transform().position(), t->transform().position()) >= closeDist) return;
  currentWaypoint = (currentWaypoint + 1) % static_cast<int>(waypoints.size());
}

void SlidingCar::aim() {
  NavMeshAgent* a = agent();
  const Vec3 desired = a ? a->desiredVelocity() : Vec3{};
  // A positive angle means the desired direction lies to the left of the nose. With a limit of 20,
  // an angle of 30 steers left, -30 steers right and 10 steers neither way.
  const float angle = SignedAngle(desired, transform().forward(), Vec3::up());
  goLeft = angle > aimLimit;
  goRight = angle < -aimLimit;
}

bool SlidingCar::countsAsHit(const GameObject& other) {
  return other.layer() != pursuit::kGroundLayer && other.layer() != pursuit::kWreckLayer;
}

void SlidingCar::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !countsAsHit(*other)) return;
  // Comes before the `bump` test, so a car that is already wrecked still reacts to an explodable
  // it touches.
  if (other->compareTag("Explodable")) touchExplodable(*other);
  if (bump) return;
  if (respawn) {
    Respawn();
  } else {
    Bump();
  }
}

void SlidingCar::Respawn() {
  if (bump) return;
  // Set before the hooks below, so a Bump or Respawn that reaches the car while they run returns
  // at once.
  bump = true;
  // A delayed kill still pending would otherwise wreck the car again after its return.
  cancelInvoke("DoKill");
  showRenderers(false);
  if (Collider* c = collider()) c->setEnabled(false);
  if (Rigidbody* rb = body()) rb->setIsKinematic(true);
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  reportComebackWreck();
  // Must come before the move to the start point, because the wreck body takes the car's current
  // pose.
  spawnWreckBody();
  transform().setPositionAndRotation(startpoint, startrot);
  currentWaypoint = 0;
  invoke("ComeBack", comebackWait());
}

float SlidingCar::comebackWait() const { return gameRandom().Range(kMinComeback, kMaxComeback); }

void SlidingCar::ComeBack() {
  if (!bump) return;
  if (NavMeshAgent* a = agent()) {
    // The agent has to be on before its path can be reset. Resetting drops the route planned from
    // the crash site, and the next TracePlayer sets a new destination.
    a->setEnabled(true);
    if (a->isOnNavMesh()) a->resetPath();
  }
  if (Collider* c = collider()) c->setEnabled(true);
  if (Rigidbody* rb = body()) rb->setIsKinematic(false);
  bump = false;
  showRenderers(true);
}

void SlidingCar::Bump() {
  if (bump) return;
  bump = true;
  cancelInvoke("DoKill");
  cancelInvoke("ComeBack");
  if (Rigidbody* rb = body()) {
    // Hands the car over to physics: with `bump` set, Update no longer writes the position, so the
    // freed body can tumble.
    rb->setIsKinematic(false);
    rb->setConstraints(RigidbodyConstraints::None);
    rb->setUseGravity(true);  // a released wreck falls rather than drifting off
    rb->addForce(Vec3::up() * 800.0f);
  }
  stopSkidsForGood();
  // Reported before the tag changes, so the hook still sees the car under its own tag.
  reportFinalWreck();
  gameObject().setTag("Explodable");
  if (crashedCar) {
    spawnWreckBody();
    return;
  }
  // Without a template the car itself is the wreck. Its parts move to the wreck layer, which
  // countsAsHit ignores.
  for (Transform* child : transform().children()) {
    child->gameObject().setTag("Score");
    child->gameObject().setLayer(pursuit::kWreckLayer);
  }
  if (NavMeshAgent* a = agent()) a->setEnabled(false);
  gameObject().addComponent<DestroySoonCS>();
  // Removes only this component; the object stays for the DestroySoonCS just added.
  Engine::current().destroy(this);
}

void SlidingCar::Kill(float delay) {
  if (!bump) invoke("DoKill", delay);
}

void SlidingCar::DoKill() {
  if (bump) return;
  if (respawn) {
    Respawn();
  } else {
    Bump();
  }
}

void SlidingCar::spawnWreckBody() {
  GameObject* source = crashedCar.get();
  if (!source) return;
  InstantiateOptions at;
  at.position = transform().position();
  at.rotation = transform().rotation();
  if (GameObject* wreck = Engine::current().instantiate(*source, at)) paintWreckBody(*wreck);
}

void SlidingCar::spawnExplosion(Vec3 at) {
  GeneralManager* gm = GeneralManager::Instance.get();
  GameObject* effect = gm ? gm->exploPrefab.get() : nullptr;
  if (!effect) return;
  InstantiateOptions on;
  on.position = at;
  Engine::current().instantiate(*effect, on);
}

void SlidingCar::showRenderers(bool visible) {
  for (const Ref<Renderer>& r : children)
    if (Renderer* renderer = r.get()) renderer->setEnabled(visible);
}

NavMeshAgent* SlidingCar::agent() const { return navMeshComponent.get(); }

Rigidbody* SlidingCar::body() const { return getComponent<Rigidbody>(); }
Collider* SlidingCar::collider() const { return getComponent<Collider>(); }

bool SlidingCar::roundOver() {
  GeneralManager* gm = GeneralManager::Instance.get();
  // Without a round manager the round counts as still running.
  return gm && gm->gameOver;
}

}  // namespace zuvo
