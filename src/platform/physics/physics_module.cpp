/*
 * Keeps the physics world and the engine's objects in step. Components join ordered lists of
 * handles in State, and each fixed step carries forces and moved transforms into the world,
 * advances it, then brings poses and contacts back out. The module owns State, while the engine's
 * phase handlers hold it weakly and do nothing once it is gone. Serials let a component tell
 * whether the module that made its handle still exists.
 */
#include "platform/physics/physics_module.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/contact_dispatch.h"
#include "platform/physics/gravity.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/transform_sync.h"
#include "platform/physics/wheel_collider.h"

namespace zuvo {

struct PhysicsModule::State {
  explicit State(Engine& e) : engine(e) {}

  void step() {
    // Read anew each step, so a changed fixed step length or gravity takes effect at the next one.
    world.setStepLength(float(engine.clock().fixedDeltaUs) / float(Clock::kMicros));
    world.setGravity(Physics::gravity());
    // Snapshots: a force or joint may come or go while it is applied.
    forceSnapshot.assign(forces.begin(), forces.end());
    for (const Ref<ConstantForce>& r : forceSnapshot)
      if (ConstantForce* f = known(r)) f->applyToBody();
    // Must come before the joints: a joint holds the connected body where it is when made, so the
    // bodies have to be at their objects' current places first.
    sync();
    jointSnapshot.assign(joints.begin(), joints.end());
    for (const Ref<Joint>& r : jointSnapshot)
      if (Joint* j = known(r)) j->syncJoint();
    world.step();
    // Poses are written back before the events go out, so contact handlers see objects where this
    // step left them.
    transforms.pull(bodies);
    dispatcher.dispatch(world.contacts());
  }

  void sync() { transforms.push(bodies, colliders, wheels); }

  // Null when the component no longer exists. One that left its list during a pass is still in the
  // snapshot, and is called if it still resolves.
  template <class T>
  static T* known(const Ref<T>& ref) {
    return static_cast<T*>(detail::resolveComponent(ref.id()));
  }

  // Adding a component twice leaves one entry at its first position, so it is not handled twice in
  // a pass. The search walks the whole list.
  template <class T>
  static void addTo(std::vector<Ref<T>>& list, T& item) {
    const Ref<T> ref(&item);
    for (const Ref<T>& r : list)
      if (r.id() == ref.id()) return;
    list.push_back(ref);
  }

  // The others keep their order, and removing a component that is not listed does nothing.
  template <class T>
  static void removeFrom(std::vector<Ref<T>>& list, T& item) {
    const SlotId id = item.slot();
    std::erase_if(list, [&](const Ref<T>& r) { return r.id() == id; });
  }

  Engine& engine;
  physics::PhysicsWorld world;
  // In the order the components joined, which keeps every pass deterministic.
  std::vector<Ref<Rigidbody>> bodies;
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<WheelCollider>> wheels;
  std::vector<Ref<ConstantForce>> forces;
  std::vector<Ref<Joint>> joints;
  // Members and not locals, so their storage is reused from step to step.
  std::vector<Ref<ConstantForce>> forceSnapshot;
  std::vector<Ref<Joint>> jointSnapshot;
  TransformSync transforms;
  ContactDispatcher dispatcher;
};

namespace {
// The first serial is 1, so the 0 in a fresh link matches no module.
uint64_t nextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Modules alive now (one per engine, rarely more than one).
std::vector<PhysicsModule*>& liveModules() {
  static std::vector<PhysicsModule*> modules;
  return modules;
}
}  // namespace

PhysicsModule::PhysicsModule(Engine& engine) : state_(std::make_shared<State>(engine)), serial_(nextSerial()) {
  liveModules().push_back(this);
  // Set here as well as in each step, so the world has the right gravity before its first step.
  state_->world.setGravity(Physics::gravity());
  // The engine cannot drop a handler; a replaced module leaves a dead one behind.
  engine.addPhaseHandler(Phase::PhysicsStep, [weak = std::weak_ptr<State>(state_)] {
    // The locked pointer keeps State alive until the step ends, even if a contact handler destroys
    // the module meanwhile.
    if (const auto state = weak.lock()) state->step();
  });
  // FixedUpdate reads the world as the last frame left it, whether or not
  // something queried physics in between (a query would sync it early).
  engine.addPhaseHandler(Phase::FixedStepStart, [weak = std::weak_ptr<State>(state_)] {
    if (const auto state = weak.lock()) state->sync();
  });
}

// Runs before the members are released, so withSerial no longer finds this module by the time its
// world goes away.
PhysicsModule::~PhysicsModule() { std::erase(liveModules(), this); }

PhysicsModule* PhysicsModule::withSerial(uint64_t serial) {
  for (PhysicsModule* m : liveModules())
    if (m->serial_ == serial) return m;
  return nullptr;
}

PhysicsModule* PhysicsModule::current() {
  Engine* e = Engine::currentOrNull();
  return e ? e->module<PhysicsModule>() : nullptr;
}

physics::PhysicsWorld& PhysicsModule::world() { return state_->world; }
const physics::PhysicsWorld& PhysicsModule::world() const { return state_->world; }

void PhysicsModule::syncTransforms() { state_->sync(); }
void PhysicsModule::step() { state_->step(); }

void PhysicsModule::add(Rigidbody& body) { State::addTo(state_->bodies, body); }
void PhysicsModule::remove(Rigidbody& body) { State::removeFrom(state_->bodies, body); }
void PhysicsModule::add(Collider& collider) { State::addTo(state_->colliders, collider); }
void PhysicsModule::remove(Collider& collider) { State::removeFrom(state_->colliders, collider); }
void PhysicsModule::add(WheelCollider& wheel) { State::addTo(state_->wheels, wheel); }
void PhysicsModule::remove(WheelCollider& wheel) { State::removeFrom(state_->wheels, wheel); }
void PhysicsModule::add(ConstantForce& force) { State::addTo(state_->forces, force); }
void PhysicsModule::remove(ConstantForce& force) { State::removeFrom(state_->forces, force); }
void PhysicsModule::add(Joint& joint) { State::addTo(state_->joints, joint); }
void PhysicsModule::remove(Joint& joint) { State::removeFrom(state_->joints, joint); }

void PhysicsModule::reattachUnder(GameObject& root) {
  // Under a root that is being destroyed or is inactive, nothing is given a new body.
  if (inDoomedTree(root.transform()) || !root.activeInHierarchy()) return;
  for (Collider* c : root.getComponentsInChildren<Collider>()) c->syncPlacement(true);
  for (WheelCollider* w : root.getComponentsInChildren<WheelCollider>()) w->syncPlacement(true);
}

// Counts the components that joined, so bodies made on the world directly are not included.
size_t PhysicsModule::bodyCount() const { return state_->bodies.size(); }
size_t PhysicsModule::colliderCount() const { return state_->colliders.size(); }

}  // namespace zuvo
