/*
 * Steers a rigid body at a target by setting its rotation and velocity in each physics step, with
 * the navigation agent barred from moving the transform. Collisions and messages lead to Bump,
 * which ends the driving for good, or to Respawn, which hides the car's physics, returns it to its
 * start and lets ComeBack restore it. Both share the bump flag: while it is set, FixedUpdate does
 * not steer and further hits do nothing to the car itself.
 */
#include "actors/car_ai_ice.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/clock.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr int kIceGroundLayer = 8;
constexpr int kIceSoftLayer = 14;
constexpr int kIcePlayerPartsLayer = 15;
constexpr int kIceWreckLayer = 11;
constexpr float kIceWreckJump = 1000;

// A null source is skipped, so callers can pass an unset prefab or a missing round explosion
// straight in.
void iceSpawnAt(const GameObject* source, Vec3 position, Quat rotation) {
  if (!source) return;
  InstantiateOptions at;
  at.position = position;
  at.rotation = rotation;
  Engine::current().instantiate(*source, at);
}

GameObject* iceRoundExplosion() {
  GeneralManager* gm = GeneralManager::Instance.get();
  return gm ? gm->exploPrefab.get() : nullptr;
}
}  // namespace

void CarAIIce::describe(TypeBuilder<CarAIIce>& b) {
  b.name("CarAIIce")
      .field("smokePrefab", &CarAIIce::smokePrefab)
      .field("crashedCar", &CarAIIce::crashedCar)
      .field("navMeshComponent", &CarAIIce::navMeshComponent)
      .field("player", &CarAIIce::player)
      .field("turnSpeed", &CarAIIce::turnSpeed)
      .field("accel", &CarAIIce::accel)
      .field("maxSpeed", &CarAIIce::maxSpeed)
      .message("Bump", &CarAIIce::Bump)
      .message("ManualCollision", &CarAIIce::ManualCollision)
      .message("Respawn", &CarAIIce::Respawn)
      .validate([](const CarAIIce& c, std::vector<std::string>& errors) {
        if (!(c.maxSpeed >= 0)) errors.push_back("maxSpeed must be >= 0");
        if (!(c.turnSpeed >= 0)) errors.push_back("turnSpeed must be >= 0");
      });
}

void CarAIIce::Start() {
  startpoint = transform().position();
  if (!navMeshComponent) navMeshComponent = getComponent<NavMeshAgent>();
  if (NavMeshAgent* agent = navMeshComponent.get()) {
    // The agent must not write the transform, or it would compete with the rigid body that
    // actually moves the car.
    agent->setUpdatePosition(false);
    agent->setUpdateRotation(false);
    agent->setAvoidancePriority(gameRandom().Range(10, 80));
  }
  if (!player) player = Engine::current().findWithTag("Player");
  if (!rb) rb = getComponent<Rigidbody>();
  if (Rigidbody* body = rb.get()) {
    Vec3 com = body->centerOfMass();
    // Only the height changes; x and z stay as the body has them. A centre of mass below the pivot
    // makes the car harder to tip over.
    com.y = kCentreOfMassY;
    body->setCenterOfMass(com);
  }
}

// Casts along the car's own down axis, so a car lying on its roof looks away from the ground and
// does not count as grounded. Starting above the pivot finds the surface even when the pivot has
// sunk slightly below it.
bool CarAIIce::checkGround() const {
  // Only the ground layer: the rammer's own colliders are never on it.
  const Vec3 down = transform().up() * -1.0f;
  return Physics::raycast(transform().position() + transform().up() * kRayStart, down, kRayLength, 1u << kIceGroundLayer,
                          Physics::TriggerRule::Ignore)
      .has_value();
}

void CarAIIce::FixedUpdate() {
  grounded = checkGround();
  if (bump) return;
  if (!player) player = Engine::current().findWithTag("Player");  // the player's vehicle spawns after us
  GameObject* target = player.get();
  Rigidbody* body = rb.get();
  if (!target || !body) return;
  const Vec3 at = target->transform().position();
  NavMeshAgent* agent = navMeshComponent.get();
  if (agent && agent->enabled() && agent->isOnNavMesh()) agent->setDestination(at);
  Vec3 towards = at - transform().position();
  towards.y = 0;  // it stays upright on the ice
  if (towards.sqrMagnitude() > 1e-6f) {
    // At the default 60 a step of 0.02 s allows a turn of 1.2 radians, about 69 degrees. The last
    // argument of 0 keeps the vector's length from changing.
    const Vec3 facing = RotateTowards(transform().forward(), towards, turnSpeed * Time::deltaTime(), 0);
    transform().setRotation(LookRotation(facing));
  }
  // The push of this step (a force of `accel`) is added to the velocity here
  // rather than left to the solver, so the cap holds after the step too.
  Vec3 v = body->velocity();
  // For a body of mass 1000, a force of 5200 over 0.02 s adds 0.104 units per second. In the air
  // nothing is added.
  if (grounded && body->mass() > 0) v += transform().forward() * (static_cast<float>(accel) / body->mass() * Time::deltaTime());
  // The cap covers the whole velocity, falling included: (24, 0, 32) has length 40 and is scaled
  // to (18, 0, 24) at a limit of 30.
  if (v.magnitude() > maxSpeed) v = Normalize(v) * maxSpeed;
  body->setVelocity(v);
}

void CarAIIce::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  const int layer = other->layer();
  if (layer == kIceGroundLayer || layer == kIceSoftLayer || layer == kIcePlayerPartsLayer || layer == kIceWreckLayer) return;
  // This comes before the bump test inside Bump, so a car that is already a wreck still sets off
  // explodables it tumbles into.
  if (other->compareTag("Explodable")) {
    iceSpawnAt(iceRoundExplosion(), other->transform().position(), Quat::identity());
    other->setActive(false);
  }
  Bump();
}

void CarAIIce::leaveWreck() {
  if (AudioSource* audio = getComponent<AudioSource>()) audio->Play();
  iceSpawnAt(iceRoundExplosion(), transform().position(), Quat::identity());
  iceSpawnAt(crashedCar.get(), transform().position(), transform().rotation());
}

void CarAIIce::Bump() {
  if (bump) return;  // a blast or a second contact on a wreck changes nothing
  bump = true;
  if (ParticleSystem* smoke = smokePrefab.get()) smoke->play();
  if (Rigidbody* body = rb.get()) {
    body->addForce(Vec3::up() * kIceWreckJump);
    body->setConstraints(RigidbodyConstraints::None);
  }
  leaveWreck();
}

// Here bump serves as a temporary hold and not as a final state: it blocks steering and further
// hits until ComeBack clears it.
void CarAIIce::Respawn() {
  if (bump) return;
  bump = true;
  if (Collider* c = getComponent<Collider>()) c->setEnabled(false);
  if (Rigidbody* body = rb.get()) body->setIsKinematic(true);
  if (NavMeshAgent* agent = navMeshComponent.get()) agent->setEnabled(false);
  // The wreck and explosion take the current pose, so they must be made before the car moves to
  // its start.
  leaveWreck();
  transform().setPosition(startpoint);
  startCoroutine(ComeBack(Ref<CarAIIce>(this), gameRandom().Range(0.6f, 2.2f)));
}

Task CarAIIce::ComeBack(Ref<CarAIIce> self, float wait) {
  co_await WaitForSeconds{wait};
  if (!self) co_return;
  // The agent is enabled before it is asked about the mesh, and the path planned before the crash
  // is dropped.
  if (NavMeshAgent* agent = self->navMeshComponent.get()) {
    agent->setEnabled(true);
    if (agent->isOnNavMesh()) agent->resetPath();
  }
  if (Collider* c = self->getComponent<Collider>()) c->setEnabled(true);
  if (Rigidbody* body = self->rb.get()) body->setIsKinematic(false);
  // Cleared last, when agent, collider and body are back in use, so that driving resumes with
  // everything in place.
  self->bump = false;
}

}  // namespace zuvo
