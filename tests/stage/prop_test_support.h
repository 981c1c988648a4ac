#pragma once
// Shared pieces of the prop tests: a running round on a bare stage with the
// physics world, templates built in code, contacts handed to a prop as the
// physics module would report them, and whole physics steps.
#include <string>

#include "platform/core/clock.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/round_test_support.h"

namespace zuvo::test {

// Marks the roots of templates built in code, so their copies can be counted.
class TemplateMark : public Component {};

class PropTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    useBareScenes({"splash", "mall"});
    makeManagers();
    enterScene("mall");
    startRound();
    frame();
  }
  // A template (never awake) named `name`.
  GameObject* makeTemplate(const std::string& name) {
    GameObject* root = engine.createDormant(name);
    root->addComponent<TemplateMark>();
    engine.markTemplate(*root);
    return root;
  }
  // Something that touches a prop: its tag and layer.
  GameObject* toucher(const char* tag, int layer = 0) {
    GameObject* o = engine.createObject(std::string(tag) + "_toucher");
    o->setTag(tag);
    o->setLayer(layer);
    return o;
  }
  static Collision contact(GameObject* other, float relativeSpeed) {
    Collision c;
    c.gameObject = other;
    c.relativeVelocity = {relativeSpeed, 0, 0};
    return c;
  }
  // A dynamic box body of `mass` kg at `at`, floating (no gravity).
  GameObject* crate(const std::string& name, Vec3 at, float mass = 1) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(at);
    o->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(mass);
    body->setUseGravity(false);
    return o;
  }
  // Runs frames until `n` more physics steps have run.
  void steps(int n) {
    const auto target = engine.clock().stepCount + static_cast<uint64_t>(n);
    while (engine.clock().stepCount < target) frame();
  }
  // Live active copies of a template made by makeTemplate, by root name.
  int copiesOf(const std::string& templateName) const {
    int n = 0;
    for (const TemplateMark* m : engine.findObjectsOfType<TemplateMark>())
      n += m->gameObject().name() == templateName + "(Clone)";
    return n;
  }
  GameObject* copyOf(const std::string& templateName) const { return engine.find(templateName + "(Clone)"); }
};

}  // namespace zuvo::test
