// Presents: dropped onto the ground round the square, burst by the first
// vehicle (the player's touch adding a second to the round for good), put
// away after their lifespan, and safe with unset effects; and the menu
// highlight's colour pulse.
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_module.h"
#include "platform/render/mesh_renderer.h"
#include "pooling/object_pooler.h"
#include "pooling/pooling_test_support.h"
#include "spawning/highlight_cs.h"
#include "spawning/xmas_present_destroy_script.h"
#include "spawning/xmas_present_spawn.h"

namespace zuvo::test {
namespace {

class Presents : public PoolTest {
 protected:
  // The template folder and the managers have to be in place before the scene is entered and the
  // round started, because the tests load the present from a template and read the round clock
  // through gm.
  void SetUp() override {
    PoolTest::SetUp();
    useBareScenes({"splash", "holiday", "moon"});
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    makeManagers();
    enterScene("holiday");
    startRound();
  }
  XmasPresentDestroyScript* present() {
    GameObject* source = engine.scenes().loadTemplate("present");
    // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_NE(source, nullptr);
    InstantiateOptions at;
    at.position = Vec3{0, 0.5f, 0};
    return engine.instantiate(*source, at)->getComponent<XmasPresentDestroyScript>();
  }
  // Counts untagged objects with exactly this name; copies carry the "(Clone)" ending. The
  // comparison adds 0 or 1, and returning true keeps the walk going.
  int live(const std::string& name) {
    int n = 0;
    engine.forEachWithTag("Untagged", [&](GameObject& o) {
      n += o.name() == name;
      return true;
    });
    return n;
  }
  // Fills in only the other object, so a test can call the collision handler directly without a
  // physical contact.
  static Collision touchBy(GameObject& other) {
    Collision c;
    c.gameObject = &other;
    return c;
  }
};

TEST_F(Presents, TheFirstVehicleBurstsItAndOnlyThePlayersTouchPays) {
  struct Case {
    const char* tag;
    int layer;
    bool bursts, pays;
  };
  // The layer decides whether the present bursts and the tag whether it pays: a Player on layer 15
  // does nothing, while an Enemy on layer 0 bursts it without a reward.
  for (const Case c : {Case{"Player", 0, true, true}, Case{"Enemy", 0, true, false}, Case{"Untagged", 0, true, false},
                       Case{"Player", 15, false, false}, Case{"Snow", 8, false, false}, Case{"Score", 11, false, false},
                       Case{"Untagged", 14, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.tag << " on layer " << c.layer);
    startRound();
    seconds(1);
    const float clock = gm->time;
    XmasPresentDestroyScript* p = present();
    EXPECT_EQ(live("Present_Sparkle(Clone)"), 1) << "it sparkles when it appears";
    GameObject* other = engine.createObject("Other");
    other->setTag(c.tag);
    other->setLayer(c.layer);
    p->OnCollisionEnter(touchBy(*other));
    // The second touch by the same object must not pay again.
    p->OnCollisionEnter(touchBy(*other));
    frame();
    EXPECT_EQ(p->gameObject().activeSelf(), !c.bursts);
    // The burst effect goes with the reward: a vehicle that is not the player puts the present
    // away without it.
    EXPECT_EQ(live("Present_Burst(Clone)"), c.pays ? 1 : 0);
    seconds(1);
    // The clock counts up. From a reading of 1, one frame and one second give about 2.017, or
    // 3.017 with the reward. Reading it a second after the touch shows that the added time is not
    // overwritten by the running clock.
    EXPECT_NEAR(gm->time, clock + 1 + (1.0f / 60) + (c.pays ? 1 : 0), 0.03f) << "one second, once, and it lasts";
    engine.destroy(&p->gameObject());
    engine.destroy(other);
    // Clears away the leftover effects, found by their name prefix, so the counts in the next case
    // start from zero.
    engine.forEachWithTag("Untagged", [&](GameObject& o) {
      if (o.name().rfind("Present_", 0) == 0) engine.destroy(&o);
      return true;
    });
    frame();
  }
}

TEST_F(Presents, AnUntouchedPresentIsPutAwayAfterItsLifespanAndUnsetFieldsAreSkipped) {
  XmasPresentDestroyScript* p = present();
  p->lifespan = 2;
  // The lifespan is read on activation, and the present was activated with its old value when it
  // was made. The checks at 1.9 s and 2.1 s then lie on either side of the new 2 s.
  p->gameObject().setActive(false);
  p->gameObject().setActive(true);  // reschedules with the new lifespan
  seconds(1.9f);
  EXPECT_TRUE(p->gameObject().activeSelf());
  seconds(0.2f);
  EXPECT_FALSE(p->gameObject().activeSelf());

  // Unset effects, no wrapping textures and no renderer: activation and bursts still work.
  p->birthParticle = nullptr;
  p->deathParticle = nullptr;
  p->colors.clear();
  p->myAudio = nullptr;
  p->rendi = nullptr;
  // Passing true includes renderers on inactive children, so none is left when the present is
  // activated again.
  for (MeshRenderer* r : p->gameObject().getComponentsInChildren<MeshRenderer>(true)) engine.destroy(r);
  frame();
  p->gameObject().setActive(true);
  GameObject* player = engine.createObject("Car");
  player->setTag("Player");
  p->OnCollisionEnter(touchBy(*player));
  EXPECT_FALSE(p->gameObject().activeSelf());
  // Only a little over 2 s have been played, so the clock can pass 3 only with the added second.
  EXPECT_EQ(gm->time > 3, true) << "the reward still comes";
}

TEST_F(Presents, TheSpawnerDropsPoolPresentsOntoTheGroundInItsBoxButNotOnTheMoon) {
  GameObject* ground = engine.createObject("Ground");
  ground->setLayer(8);
  ground->transform().setPosition({0, -0.5f, 0});
  // The box is 1 high and centred at -0.5, which puts its top at height 0. That makes 0.5 the
  // expected height of a present.
  ground->addComponent<BoxCollider>()->setSize({200, 1, 200});
  GameObject* poolObject = engine.createObject("Presents");
  // Switched off while the pooler gets its template and amount, so both are set by the time it
  // becomes active.
  poolObject->setActive(false);
  ObjectPooler* pooler = poolObject->addComponent<ObjectPooler>();
  pooler->pooledObject = engine.scenes().loadTemplate("present");
  pooler->pooledAmount = 2;
  poolObject->setActive(true);
  XmasPresentSpawn* spawner = engine.createObject("PresentSpawn")->addComponent<XmasPresentSpawn>();
  // In the order of the check below: largest z, largest x, smallest z, smallest x.
  spawner->Borders(20, 10, -20, -10);
  seconds(1.1f);
  int shown = 0;
  for (GameObject* o : engine.findGameObjectsWithTag("Score")) {
    // Other objects may carry the "Score" tag too; only those with the present's script count.
    if (!o->getComponent<XmasPresentDestroyScript>()) continue;
    ++shown;
    const Vec3 at = o->transform().position();
    EXPECT_NEAR(at.y, 0.5f, 0.05f) << "half a metre above the ground below";
    EXPECT_TRUE(at.x >= -10 && at.x <= 10 && at.z >= -20 && at.z <= 20) << at.x << ", " << at.z;
  }
  EXPECT_EQ(shown, 1) << "the first after 1.05 s";

  enterScene("moon");
  XmasPresentSpawn* onMoon = engine.createObject("PresentSpawn")->addComponent<XmasPresentSpawn>();
  // Gives the spawner a frame to start, since before that nothing would be scheduled in any scene.
  frame();
  EXPECT_FALSE(onMoon->isInvoking("Spawn"));
}

TEST(HighlightPulse, SwingsFromYellowToRedAndBack) {
  HighlightCS h;
  h.duration = 2;
  struct Case {
    // k is the share of the way from yellow to red. With a duration of 2 it climbs to 1 at t = 2
    // and is back at 0 at t = 4, so a full swing takes twice the duration and t = 5 equals t = 1.
    float t, k;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0.5f}, Case{2, 1}, Case{3, 0.5f}, Case{4, 0}, Case{5, 0.5f}}) {
    const Color got = h.colorAt(c.t);
    EXPECT_NEAR(got.r, 1, 1e-5f) << c.t;
    // Green and blue fade to 0 while red stays at 1; at k = 0.5 green is about 0.461.
    EXPECT_NEAR(got.g, 0.92156863f * (1 - c.k), 1e-4f) << c.t;
    EXPECT_NEAR(got.b, 0.015686275f * (1 - c.k), 1e-4f) << c.t;
  }
  // A duration of zero cannot be divided by, so colorAt has to return the start colour whatever
  // the time.
  h.duration = 0;
  EXPECT_EQ(h.colorAt(3), h.fromColor) << "no duration, no pulse";
}

}  // namespace
}  // namespace zuvo::test
