#pragma once
// The physics engine module: owns one PhysicsWorld for the engine's whole
// life and binds it to the object model through the physics components
// (Rigidbody, the colliders, WheelCollider, ConstantForce, the joints).
//
// Every fixed step (Phase::PhysicsStep, after FixedUpdate) it
//   1. takes the global gravity (Physics::gravity()) and the step length,
//   2. hands the ConstantForce values to their bodies,
//   3. pushes transforms that moved since the last exchange into the world
//      (a write is a teleport: dynamic bodies keep their velocity, kinematic
//      ones stop unless moved with movePosition/moveRotation), then makes
//      the joints whose bodies now exist,
//   4. steps the world once,
//   5. writes body poses back to their objects, parents before children,
//   6. delivers the step's trigger, then collision, events to both sides
//      (see contact_dispatch.h).
// Queries (physics_api.h) run step 3 first, so they see transforms moved
// earlier in the same frame.
//
// Lifetime: persistent objects keep their bodies across scene loads; the
// others leave the world when their components are destroyed at teardown.
// Components made while no module exists stay out of physics. Replacing the
// module drops every body of the old world: components made before simply
// read as not in the world.
//
// The world is the module's: code may read it, but bodies and colliders made
// on it directly take no part in the object model (hits and contacts name
// components through the user data, which the components own).
//
// Cost per step: the world step (see physics_world.h) plus the pose exchange
// of what moved (transform_sync.h); a query after nothing moved adds nothing.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace zuvo {

class Rigidbody;
class Collider;
class WheelCollider;
class ConstantForce;
class Joint;

class PhysicsModule final : public EngineModule {
 public:
  explicit PhysicsModule(Engine& engine);
  ~PhysicsModule() override;
  PhysicsModule(const PhysicsModule&) = delete;
  PhysicsModule& operator=(const PhysicsModule&) = delete;

  // The current engine's module, or null.
  static PhysicsModule* current();
  // The module with this serial while it exists, or null (cheap: the
  // components check their handles with it on every call).
  static PhysicsModule* withSerial(uint64_t serial);

  physics::PhysicsWorld& world();
  const physics::PhysicsWorld& world() const;
  // Tells handles made by this module apart from those of a module it replaced.
  uint64_t serial() const { return serial_; }

  // Pushes moved transforms, re-parented colliders and changed layers and
  // scales into the world. Run before every step and query; only objects
  // written since the last push (or below one) are looked at.
  void syncTransforms();
  // One fixed step as described above (the engine calls it; tests may too).
  void step();

  // --- Bookkeeping, called by the physics components -------------------------
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(WheelCollider& wheel);
  void remove(WheelCollider& wheel);
  void add(ConstantForce& force);
  void remove(ConstantForce& force);
  void add(Joint& joint);
  void remove(Joint& joint);
  // A body came or went at `root`: the colliders and wheels below it (down
  // to the next body) find their body again.
  void reattachUnder(GameObject& root);

  size_t bodyCount() const;
  size_t colliderCount() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // the phase handler holds it weakly
  uint64_t serial_;
};

}  // namespace zuvo
