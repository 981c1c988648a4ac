// The props of the shipped mall, hit as a pursuer hits them: a body flying
// into each one sets it off as its kind does, and the explosion the round
// manager and the props share pushes, leaves smoke and debris and goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"
#include "stage/explosion_cs.h"
#include "stage/pleksi_cs.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

class MallProps : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Component types are registered and the modules added before the stage is entered, so its
    // objects find both in place when they load.
    registerGameComponents();
    // Gravity is shared by the whole process, not held by the engine. It is saved before the stage
    // loads and put back in TearDown, so a stage that changes it cannot affect later tests.
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
    gm = enterShippedStage(engine, "mall", "CAR");
    ASSERT_NE(gm, nullptr);
    frame();
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  // A 1000 kg "Enemy" box flying at `target` from `from` at 10 m/s.
  GameObject* ram(Vec3 from, Vec3 target) {
    // With gravity off the box flies straight along the line to `target`. The two points must
    // differ, or there is no direction to normalise.
    GameObject* o = engine.createObject("Rammer");
    o->setTag("Enemy");
    o->transform().setPosition(from);
    o->addComponent<BoxCollider>()->setSize({1.0f, 1.0f, 1.0f});
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(1000);
    body->setUseGravity(false);
    body->setVelocity(Normalize(target - from) * 10.0f);
    return o;
  }
  // The shipped prop of that name nearest to `near`.
  GameObject* prop(const std::string& name, Vec3 near = {}) {
    // The search goes through colliders, so a prop is found if it has one on the named object
    // itself. An object with several is met more than once without harm, and null comes back when
    // the name is absent.
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    for (Collider* c : engine.findObjectsOfType<Collider>()) {
      GameObject* o = &c->gameObject();
      if (o->name() != name) continue;
      const float d = Distance(o->transform().position(), near);
      if (d < bestDistance) bestDistance = d, best = o;
    }
    return best;
  }
  // Counts 60 frames to the second and drops any fraction: seconds(0.2f) runs 12 frames.
  void seconds(float s) { frame(static_cast<int>(s * 60)); }

  GeneralManager* gm = nullptr;
  Vec3 previousGravity_;
};

// Each case rams one shipped prop for a second and then asks its own check whether it went off.
// The props share one stage, so the cases run in order on whatever the earlier ones left behind.
TEST_F(MallProps, EachKindOfPropGoesOffWhenAPursuerRunsIntoIt) {
  struct Case {
    const char* name;
    Vec3 approach;  // where the rammer comes from, relative to the prop (level with it, or from straight above)
    std::function<bool(const ObjectRef& prop)> wentOff;
  };
  // Taken once for the whole table. The gas cylinder is the case that compares against it, and it
  // comes first, so no earlier prop can have changed the score.
  const int scoreBefore = gm->score;
  const std::vector<Case> cases = {
      {"Gas_Cylinder", {-2.5f, 0.2f, -2.5f}, [&](const ObjectRef& p) { return !p && gm->score == scoreBefore + 1; }},
      {"Trolley", {2.5f, 0.8f, 0}, [](const ObjectRef& p) { return !p->activeSelf(); }},
      {"Bollard", {0, 0.4f, -2.5f}, [](const ObjectRef& p) { return !p->activeSelf(); }},
      {"Shopper_Car", {0, 4.5f, 0}, [](const ObjectRef& p) {
         // The car must have become a free body: switched on, taken into the physics world, not
         // kinematic and with its mass at 500.
         const Rigidbody* body = p->getComponent<Rigidbody>();
         return body->enabled() && body->inWorld() && !body->isKinematic() && body->mass() == 500;
       }},
      {"Glass_Pane", {0, 1.5f, -3}, [](const ObjectRef& p) { return p->getComponent<PleksiCS>()->shattered; }},
      {"Vending_Machine", {0, 1.0f, -3}, [this](const ObjectRef&) { return engine.find("Vending_Cans(Clone)") != nullptr; }},
      {"Delivery_Truck", {-5, 1.5f, 0}, [this](const ObjectRef& p) {
         // The parent is compared as well, so flames burning on some other object do not count.
         return engine.find("Tanker_Flames(Clone)") && engine.find("Tanker_Flames(Clone)")->transform().parent() == &p->transform();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* target = prop(c.name, {0, 0, 50});
    ASSERT_NE(target, nullptr);
    // A prop may be destroyed by the hit, as the gas cylinder is, so the check gets a reference
    // that can be tested for that and not the raw pointer.
    const ObjectRef ref = target;
    const Vec3 at = target->transform().position();
    // A sideways approach aims at its own height so the box flies level: the trolley's comes from
    // 2.5 m to the side at 0.8 m up and aims 0.8 m above the prop's origin. The shopper car's has
    // no sideways part, so it drops from 4.5 m onto the origin.
    const Vec3 aim = c.approach.x == 0 && c.approach.z == 0 ? at : at + Vec3{0, c.approach.y, 0};  // from above: onto it
    // At 10 m/s the longest approach, 5 m for the truck, takes half a second, well within the
    // second played below.
    GameObject* rammer = ram(at + c.approach, aim);
    seconds(1.0f);
    EXPECT_TRUE(c.wentOff(ref));
    // Removed so that it cannot fly on into the next prop.
    engine.destroy(rammer);
    frame();
  }
}

TEST_F(MallProps, TheSharedExplosionPushesLeavesSmokeAndDebrisAndGoes) {
  GameObject* box = engine.createObject("Crate");
  // The crate stands 1 m further along x than the blast, so being pushed away shows as a positive
  // x velocity. It is light and weightless, which leaves the blast to move it.
  box->transform().setPosition({-34, 0.6f, -95});
  box->addComponent<BoxCollider>();
  Rigidbody* body = box->addComponent<Rigidbody>();
  body->setUseGravity(false);
  body->setMass(0.1f);
  gm->Explode({-35, 0.5f, -95});
  GameObject* blast = engine.find("Explosion(Clone)");
  ASSERT_NE(blast, nullptr);
  ASSERT_NE(blast->getComponent<ExplosionCS>(), nullptr);
  // The blast is destroyed during the frames below, so its end is read through this reference.
  const ObjectRef blastLeft = blast;
  frame(3);
  EXPECT_GT(body->velocity().x, 0.0f) << "pushed away";
  EXPECT_NE(engine.find("Explosion_Smoke(Clone)"), nullptr);
  GameObject* debris = engine.find("Explosion_Debris(Clone)");
  ASSERT_NE(debris, nullptr);
  // With the 3 frames above this makes 15, or 0.25 s since the blast.
  seconds(0.2f);
  EXPECT_FALSE(blastLeft) << "the flash is gone after a tenth of a second";
  seconds(2);
  for (Transform* chunk : debris->transform().children()) {
    EXPECT_EQ(chunk->gameObject().layer(), 11) << "debris is harmless wreckage";
    EXPECT_GT(chunk->position().y, -0.5f) << "lands on the lot";
    EXPECT_LT(Distance(chunk->position(), {-35, 0, -95}), 15.0f);
  }
  // Taken while the debris still exists, about 2.25 s after the blast; it must be gone by about
  // 11.25 s.
  const ObjectRef debrisLeft = debris;
  seconds(9);
  EXPECT_FALSE(debrisLeft) << "cleared away";
}

// The props later stages place, straight from their templates.
TEST_F(MallProps, TheSharedPropTemplatesGoOffAsTheirKindsDo) {
  // Returns null when the template is missing. The failure is recorded here, and the caller's
  // ASSERT then stops the test before the pointer is used.
  auto place = [this](const char* name, Vec3 at) {
    GameObject* source = engine.scenes().loadTemplate(name);
    EXPECT_NE(source, nullptr) << name;
    InstantiateOptions options;
    options.position = at;
    return source ? engine.instantiate(*source, options) : nullptr;
  };
  // Hands the contact straight to each component of the prop, so the outcome does not depend on
  // where the toucher stands or on a physics step.
  auto touch = [this](GameObject* prop, const char* tag) {
    GameObject* other = engine.createObject("Toucher");
    other->setTag(tag);
    Collision c;
    c.gameObject = other;
    c.relativeVelocity = {5, 0, 0};
    for (const auto& comp : prop->components()) comp->OnCollisionEnter(c);
  };
  const Vec3 spot{-35, 0, -95};  // the empty drop-off lot

  GameObject* drum = place("oil_drum", spot);
  ASSERT_NE(drum, nullptr);
  EXPECT_EQ(drum->tag(), "Explodable");
  const ObjectRef drumLeft = drum;
  const int before = gm->score;
  touch(drum, "Player");
  frame();
  EXPECT_FALSE(drumLeft);
  EXPECT_EQ(gm->score, before + 1);
  EXPECT_NE(engine.find("Explosion(Clone)"), nullptr);

  GameObject* fence = place("picket_fence", spot + Vec3{6, 0, 0});
  ASSERT_NE(fence, nullptr);
  EXPECT_EQ(fence->tag(), "Breakable");
  touch(fence, "Enemy");
  // Checked with no frame in between: the fence is switched off within the contact itself.
  EXPECT_FALSE(fence->activeSelf());

  GameObject* tanker = place("fuel_tanker", spot + Vec3{15, 0, 0});
  ASSERT_NE(tanker, nullptr);
  Rigidbody* body = tanker->getComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->enabled()) << "a fixed blocker until hit";
  // The tanker is set off by message here, where the shipped truck above is set off by a real
  // collision.
  tanker->sendMessage("Bump");
  frame();
  EXPECT_TRUE(body->enabled());
  EXPECT_FALSE(body->isKinematic());
  GameObject* flames = engine.find("Tanker_Flames(Clone)");
  ASSERT_NE(flames, nullptr);
  EXPECT_EQ(flames->transform().parent(), &tanker->transform());
  EXPECT_GT(flames->transform().position().y, 3.0f) << "burning on top of the tank";
  float highest = 0;
  // The peak is kept over 30 frames because the tanker may already be coming down by the end. It
  // was placed at y = 0, so the highest value is its rise.
  for (int f = 0; f < 30; ++f, frame()) highest = std::max(highest, tanker->transform().position().y);
  EXPECT_GT(highest, 0.1f) << "thrown up";
}

}  // namespace
}  // namespace zuvo::test
