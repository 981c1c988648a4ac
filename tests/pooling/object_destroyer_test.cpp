// The lifetime of pooled objects: a full lifespan from every activation,
// timed calls cancelled when put away early, a fresh random scale each time,
// the explosion left behind, the mode-only switch, and the contact rule,
// with the game's meteor template falling in the physics world.
#include "pooling/object_destroyer.h"

#include <memory>
#include <set>

#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system_component.h"
#include "pooling_test_support.h"

namespace zuvo::test {
namespace {

// These tests follow an object from activation to the moment it is put away, building it inactive
// so that its fields are set before any activation hook reads them. Simulated time is then
// advanced, or the object is put away directly, and its active flag is checked along with whatever
// it left in the scene. The later fixture adds the physics module and the template folder, so that
// the meteor template lands on slabs whose tag and layer vary. Effects are looked up by their
// clone names, which is why leftovers from an earlier case would matter.
class ObjectDestroyerTest : public PoolTest {
 protected:
  // An active object with a destroyer set up by `setUp` before it wakes.
  template <class F>
  ObjectDestroyer* makeDestroyer(F&& setUp) {
    GameObject* o = engine.createObject("Rock");
    o->setActive(false);
    ObjectDestroyer* d = o->addComponent<ObjectDestroyer>();
    setUp(*d);
    o->setActive(true);
    return d;
  }
};

TEST_F(ObjectDestroyerTest, EveryActivationGetsAFullLifespan) {
  ObjectDestroyer* d = makeDestroyer([](ObjectDestroyer& d) { d.lifespan = 1; });
  GameObject& rock = d->gameObject();
  seconds(0.5f);
  rock.sendMessage("Kill", 0.15f);  // at once, whatever the delay
  EXPECT_FALSE(rock.activeSelf());
  rock.setActive(true);  // reused straight away
  // The object was reactivated at 0.5 s, so this step reaches 1.2 s: past 1.0 s, when a leftover
  // call from the first activation would fire, but before 1.5 s, when the second lifespan ends.
  // The next 0.4 s reaches 1.6 s and crosses that end.
  seconds(0.7f);         // past the first activation's end
  EXPECT_TRUE(rock.activeSelf()) << "the first lifespan's call was cancelled";
  seconds(0.4f);
  EXPECT_FALSE(rock.activeSelf());
}

TEST_F(ObjectDestroyerTest, RandomScaleIsFreshOnEveryActivation) {
  seedRandom(11);
  ObjectDestroyer* d = makeDestroyer([](ObjectDestroyer& d) { d.randomize = true; });
  GameObject& rock = d->gameObject();
  std::set<float> seen;
  // The first pass checks the scale from the activation inside makeDestroyer, and later passes
  // check the reactivation at the end of the previous pass. If scales multiplied instead of being
  // replaced, even the smallest factor would break the upper bound on the third pass, as 1.8 cubed
  // is about 5.8.
  for (int i = 0; i < 25; ++i) {
    const Vec3 s = rock.transform().localScale();
    EXPECT_GE(s.x, 1.8f);
    EXPECT_LE(s.x, 4.0f) << "not a product of earlier scales";
    EXPECT_EQ(s.y, s.x);
    EXPECT_EQ(s.z, s.x);
    seen.insert(s.x);
    rock.setActive(false);
    rock.setActive(true);
  }
  // The set drops duplicates, so up to four repeated values among the 25 draws are tolerated.
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(ObjectDestroyerTest, PuttingAwayLeavesTheExplosionUnrotated) {
  GameObject* blast = makeTemplate("Blast");
  ObjectDestroyer* d = makeDestroyer([&](ObjectDestroyer& d) { d.explosion = blast; });
  // The pose is neither at the origin nor unrotated, so the checks below can tell a copied
  // position from a default one and an identity rotation from a copied one.
  d->transform().setPositionAndRotation({3, 1, 2}, Euler(10, 45, 0));
  d->Destroy();
  EXPECT_FALSE(d->gameObject().activeSelf());
  GameObject* effect = engine.find("Blast(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().position(), (Vec3{3, 1, 2}));
  EXPECT_EQ(effect->transform().rotation(), Quat::identity());
  EXPECT_FALSE(effect->isPersistent());
}

TEST_F(ObjectDestroyerTest, ModeOnlyObjectsGoAtOnceOutsideTheMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    // The setting is written before the object wakes, so its activation already sees this pass's
    // mode. The lifespan of 1000 s rules out expiry as the reason for going away within one frame.
    settings().setInt("Zuvocalypse", mode);
    ObjectDestroyer* d = makeDestroyer([](ObjectDestroyer& d) {
      d.destroyImmediately = true;
      d.lifespan = 1000;
    });
    frame();
    EXPECT_EQ(d->gameObject().activeSelf(), mode > 0);
  }
}

class FallingMeteor : public ObjectDestroyerTest {
 protected:
  void SetUp() override {
    ObjectDestroyerTest::SetUp();
    // Gravity is set through a static call and not through this test's engine, so the old value is
    // kept here and put back in TearDown; otherwise later tests would run with this one.
    previousGravity_ = Physics::gravity();
    Physics::setGravity({0, -15, 0});
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  // A wide static slab under the origin.
  void floor(const char* tag, int layer) {
    GameObject* slab = engine.createObject("Slab");
    slab->setTag(tag);
    slab->setLayer(layer);
    // A slab 1 high centred at -0.5 has its top face exactly at y = 0.
    slab->transform().setPosition({0, -0.5f, 0});
    slab->addComponent<BoxCollider>()->setSize({40, 1, 40});
  }
  GameObject* dropMeteor() {
    GameObject* source = engine.scenes().loadTemplate("meteor");
    EXPECT_NE(source, nullptr);
    InstantiateOptions at;
    // From a height of 6 under a gravity of 15, a free fall to y = 0 takes about 0.9 s (the square
    // root of 2 * 6 / 15), and the sphere's radius shortens it further.
    at.position = Vec3{0, 6, 0};
    return engine.instantiate(*source, at);
  }

 private:
  Vec3 previousGravity_;
};

TEST_F(FallingMeteor, TemplateIsBuiltAsTheModeExpects) {
  // Capturing starts before the template is loaded, so every line logged while it is built is
  // reported as a failure of its own.
  LogCapture log;
  GameObject* t = engine.scenes().loadTemplate("meteor");
  ASSERT_NE(t, nullptr);
  for (const std::string& line : log.lines) ADD_FAILURE() << line;
  EXPECT_EQ(t->tag(), "Untagged");
  EXPECT_EQ(t->layer(), 0);
  EXPECT_NE(t->getComponent<Rigidbody>(), nullptr);
  EXPECT_NE(t->getComponent<SphereCollider>(), nullptr);
  const ObjectDestroyer* d = t->getComponent<ObjectDestroyer>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->lifespan, 4);
  EXPECT_TRUE(d->randomize);
  EXPECT_FALSE(d->destroyImmediately);
  // This compares pointers, so it relies on loadTemplate returning the same object whenever the
  // same name is asked for.
  EXPECT_EQ(d->explosion.get(), engine.scenes().loadTemplate("explosion"));
  EXPECT_NE(t->getComponentInChildren<ParticleSystem>(true), nullptr);
  EXPECT_NE(t->getComponentInChildren<MeshFilter>(true), nullptr);
}

TEST_F(FallingMeteor, GroundSandAndWrecksKeepItAliveAnythingElsePutsItAway) {
  struct Case {
    const char* tag;
    int layer;
    bool survivesLanding;
  };
  // The last case shares layer 8 with Ground and Sand but lacks their tags, which shows that the
  // layer alone does not keep a meteor alive.
  for (const Case c : {Case{"Ground", 8, true}, Case{"Sand", 8, true}, Case{"Score", 11, true},
                       Case{"Enemy", 0, false}, Case{"Untagged", 8, false}}) {
    SCOPED_TRACE(std::string(c.tag) + " layer " + std::to_string(c.layer));
    // Every case ends with smoke in the scene, while a surviving meteor must find none at first,
    // so each case has to start from a newly entered scene.
    enterScene("mall");
    floor(c.tag, c.layer);
    GameObject* meteor = dropMeteor();
    seconds(2);  // landed well before its 4 s are up
    EXPECT_EQ(meteor->activeSelf(), c.survivesLanding);
    // The explosion's flash goes at once; its smoke stays for a while.
    EXPECT_EQ(engine.find("Explosion_Smoke(Clone)") != nullptr, !c.survivesLanding);
    // This reaches 4.1 s, just past the 4 s lifespan. A survivor leaves its smoke now, while for
    // the others the smoke from landing must still be there.
    seconds(2.1f);
    EXPECT_FALSE(meteor->activeSelf()) << "its lifespan is over";
    EXPECT_NE(engine.find("Explosion_Smoke(Clone)"), nullptr);
  }
}

}  // namespace
}  // namespace zuvo::test
