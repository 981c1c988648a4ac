#pragma once
// Shared pieces of the physics module tests: an engine with the module, object
// builders (ground, boxes) and a probe that records every contact hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/core_test_support.h"

namespace zuvo::test {

// One contact hook as a probe saw it.
struct ContactEvent {
  std::string hook;   // "CollisionEnter", "TriggerStay", ...
  std::string other;  // the other side's object name, or "null"
  Vec3 relativeVelocity;
  Vec3 normal;  // of the first point, zero without points
  int points = 0;
  uint64_t step = 0;
};

// Records every contact hook; `react` runs after recording (may destroy,
// deactivate, ... anything).
class ContactProbe : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override { note("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { note("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { note("CollisionExit", c); }
  void OnTriggerEnter(Collider* other) override { note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { note("TriggerExit", other); }

  int count(const std::string& hook) const {
    int n = 0;
    for (const auto& e : events) n += e.hook == hook;
    return n;
  }
  const ContactEvent* first(const std::string& hook) const {
    for (const auto& e : events)
      if (e.hook == hook) return &e;
    return nullptr;
  }

  std::vector<ContactEvent> events;
  std::function<void(ContactProbe&, const ContactEvent&)> react;
  // Every hook also goes to the test journal as "<label>.<hook>", readable
  // after the probe is gone; the label defaults to the object's name.
  std::string label;

 private:
  void note(const char* hook, const Collision& c) {
    ContactEvent e{hook, c.gameObject ? c.gameObject->name() : "null", c.relativeVelocity,
                   c.contactCount ? c.getContact(0).normal : Vec3{}, c.contactCount, stepNow()};
    record(e);
  }
  void note(const char* hook, Collider* other) {
    record({hook, other ? other->gameObject().name() : "null", {}, {}, 0, stepNow()});
  }
  void record(const ContactEvent& e) {
    events.push_back(e);
    journal().push_back((label.empty() ? gameObject().name() : label) + "." + e.hook);
    if (react) react(*this, e);
  }
  uint64_t stepNow() const { return gameObject().engine().clock().stepCount; }
};

class PhysicsEngineTest : public EngineTest {
 protected:
  PhysicsEngineTest() {
    previousGravity_ = Physics::gravity();
    Physics::setGravity({0, -9.81f, 0});
    module = &engine.addModule(std::make_unique<PhysicsModule>(engine));
  }
  ~PhysicsEngineTest() override { Physics::setGravity(previousGravity_); }

  // Runs frames until `count` more fixed steps have run.
  void steps(int count) {
    const uint64_t target = engine.clock().stepCount + uint64_t(count);
    while (engine.clock().stepCount < target) frame();
  }

  // A static box whose top face is at y = 0.
  GameObject* ground(float size = 100, int layer = 0) {
    GameObject* g = engine.createObject("Ground");
    g->setLayer(layer);
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<BoxCollider>()->setSize({size, 1, size});
    return g;
  }

  GameObject* box(const std::string& name, Vec3 position, bool kinematic = false, float mass = 1) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(position);
    Rigidbody* rb = o->addComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setIsKinematic(kinematic);
    o->addComponent<BoxCollider>();
    return o;
  }

  static ContactProbe* probe(GameObject* o) {
    ContactProbe* p = o->getComponent<ContactProbe>();
    return p ? p : o->addComponent<ContactProbe>();
  }

  static Rigidbody* rb(GameObject* o) { return o->getComponent<Rigidbody>(); }

  PhysicsModule* module = nullptr;

 private:
  Vec3 previousGravity_;
};

}  // namespace zuvo::test
