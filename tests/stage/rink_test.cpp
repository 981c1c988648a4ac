// The rink: the puck sliding into a goal lights the lamp, sounds the horn and
// comes back to its face-off spot after 2 s; entries meanwhile, objects that
// only look like the puck and a goal without a lamp change nothing they
// should not; the lamp keeps the stored goal records.
#include "actors/pursuit_test_support.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/render/mesh_renderer.h"
#include "stage/hockey_goal.h"
#include "stage/kiekko_cs.h"
#include "stage/maalilamppu.h"

namespace zuvo::test {
namespace {

class Rink : public PursuitTest {
 protected:
  void SetUp() override {
    PursuitTest::SetUp();
    bakeFloor(60);
  }
  // A puck at `at` on the ice, on the wreck layer as the rink has it.
  KiekkoCS* puck(Vec3 at, bool withBehaviour = true) {
    GameObject* o = engine.createObject("kiekko");
    o->setTag("Score");
    o->setLayer(11);
    o->transform().setPosition(at);
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(1);
    BoxCollider* box = o->addComponent<BoxCollider>();
    box->setSize({0.6f, 0.2f, 0.6f});
    box->setFriction(0);
    AudioSource* audio = o->addComponent<AudioSource>();
    audio->setPlayOnAwake(false);
    if (!withBehaviour) return nullptr;
    KiekkoCS* k = o->addComponent<KiekkoCS>();
    k->clips = {"click", "crash"};
    return k;
  }
  Maalilamppu* lamp() {
    GameObject* o = engine.createObject("Lamp");
    Maalilamppu* l = o->addComponent<Maalilamppu>();
    GameObject* bulb = engine.createObject("Bulb");
    bulb->transform().setParent(&o->transform());
    l->lamppuRendi = bulb->addComponent<MeshRenderer>();
    GameObject* cone = engine.createObject("Cone");
    cone->transform().setParent(&o->transform());
    l->valo = cone->addComponent<MeshRenderer>();
    return l;
  }
  // A goal mouth across z = 10, 3 m wide.
  HockeyGoal* goal(Maalilamppu* withLamp) {
    GameObject* o = engine.createObject("Goal");
    o->transform().setPosition({0, 0.5f, 10});
    o->addComponent<BoxCollider>()->setSize({3, 1, 1});
    o->getComponent<BoxCollider>()->setIsTrigger(true);
    AudioSource* horn = o->addComponent<AudioSource>();
    horn->setClip("siren");
    horn->setPlayOnAwake(false);
    HockeyGoal* g = o->addComponent<HockeyGoal>();
    if (withLamp) g->lamppu = &withLamp->gameObject();
    return g;
  }
  void shoot(GameObject& p) { p.getComponent<Rigidbody>()->setVelocity({0, 0, 12}); }
};

TEST_F(Rink, APuckInTheGoalLightsTheLampAndIsBackOnItsSpotTwoSecondsLater) {
  Maalilamppu* l = lamp();
  HockeyGoal* g = goal(l);
  KiekkoCS* k = puck({0, 0.1f, 0});
  frame();
  EXPECT_FALSE(l->valo->enabled()) << "the cone is off until a goal";
  const Vec3 spot = k->transform().position();
  shoot(k->gameObject());
  ASSERT_TRUE(runUntil([&] { return g->maali; }, 2)) << "the puck reaches the goal";
  EXPECT_EQ(g->kiekko.get(), k);
  EXPECT_LT(k->rb->velocity().magnitude(), 12 * 0.2f + 0.5f) << "slowed in the net";
  EXPECT_TRUE(g->getComponent<AudioSource>()->isPlaying()) << "the horn";
  EXPECT_EQ(l->currentGoalCount, 1);
  EXPECT_TRUE(l->valo->enabled());
  EXPECT_EQ(settings().getInt("LattyyPussiin"), 1);
  EXPECT_EQ(settings().getInt("mostGoals"), 1);

  seconds(0.5f);
  const Color glow = l->lamppuRendi->material().color;
  EXPECT_EQ(glow.r, 1);
  EXPECT_LE(glow.g, Maalilamppu::kYellow.g);
  EXPECT_LT(glow.b, 0.02f) << "between yellow and red while it glows";
  // The puck bouncing about in the net meanwhile is no second goal.
  g->OnTriggerEnter(k->getComponent<BoxCollider>());
  EXPECT_EQ(l->currentGoalCount, 1);

  seconds(1.55f);
  EXPECT_FALSE(g->maali);
  EXPECT_LT((k->transform().position() - spot).magnitude(), 0.05f) << "back on the face-off spot";
  EXPECT_LT(k->rb->velocity().magnitude(), 0.5f);

  seconds(1.2f);
  EXPECT_EQ(l->valoTimer, 0);
  EXPECT_FALSE(l->valo->enabled()) << "three seconds of glow";
  EXPECT_EQ(l->lamppuRendi->material().color, Color::white());
}

TEST_F(Rink, OnlyTheRealPuckScoresAndAGoalWithoutALampStillReturnsIt) {
  // An object named like the puck without the puck's behaviour, and a
  // goal whose lamp is not set: neither may fail.
  Maalilamppu* l = lamp();
  HockeyGoal* lit = goal(l);
  puck({0, 0.1f, 0}, false);
  GameObject* lookalike = engine.findWithTag("Score");
  ASSERT_NE(lookalike, nullptr);
  frame();
  shoot(*lookalike);
  seconds(2);
  EXPECT_FALSE(lit->maali);
  EXPECT_EQ(l->currentGoalCount, 0);
  engine.destroy(&lit->gameObject());
  engine.destroy(lookalike);
  frame();

  HockeyGoal* dark = goal(nullptr);
  KiekkoCS* k = puck({0, 0.1f, 0});
  frame();
  const Vec3 spot = k->transform().position();
  shoot(k->gameObject());
  ASSERT_TRUE(runUntil([&] { return dark->maali; }, 2));
  seconds(2.1f);
  EXPECT_FALSE(dark->maali);
  EXPECT_LT((k->transform().position() - spot).magnitude(), 0.05f);
}

TEST_F(Rink, TheLampKeepsTheMostGoalsAtOneLampInARound) {
  struct Case {
    bool stored;
    int before, goals, after;
  };
  for (const Case c : {Case{false, 0, 1, 1}, Case{true, 5, 3, 5}, Case{true, 5, 6, 6}, Case{true, 0, 2, 2}}) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.before << ", " << c.goals << " goals");
    settings().deleteKey("mostGoals");
    if (c.stored) settings().setInt("mostGoals", c.before);
    Maalilamppu* l = lamp();
    frame();
    for (int i = 0; i < c.goals; ++i) l->gameObject().sendMessage("Goal");
    EXPECT_EQ(settings().getInt("mostGoals"), c.after);
    EXPECT_EQ(settings().getInt("LattyyPussiin"), 1);
    engine.destroy(&l->gameObject());
  }
}

TEST_F(Rink, ThePuckClicksForHitsButNotForTheGroundOrWrecks) {
  KiekkoCS* k = puck({0, 0.1f, 0});
  frame();
  struct Case {
    const char* tag;
    int layer;
    const char* clip;  // nullptr: silent
  };
  for (const Case c : {Case{"Player", 0, "click"}, Case{"Enemy", 0, "crash"}, Case{"Untagged", 0, "crash"},
                       Case{"Ground", 8, nullptr}, Case{"Score", 11, nullptr}}) {
    SCOPED_TRACE(c.tag);
    AudioSource* audio = k->myAudio.get();
    ASSERT_NE(audio, nullptr);
    audio->Stop();
    audio->setClip("");
    GameObject* other = engine.createObject("hitter");
    other->setTag(c.tag);
    other->setLayer(c.layer);
    Collision hit;
    hit.gameObject = other;
    k->OnCollisionEnter(hit);
    if (c.clip) {
      EXPECT_EQ(audio->clip(), c.clip);
      EXPECT_TRUE(audio->isPlaying());
    } else {
      EXPECT_FALSE(audio->isPlaying());
    }
    engine.destroy(other);
  }
  // A sound already playing is not cut off by the next hit.
  GameObject* first = engine.createObject("first");
  first->setTag("Player");
  Collision hit;
  hit.gameObject = first;
  k->myAudio->Stop();
  k->OnCollisionEnter(hit);
  first->setTag("Enemy");
  k->OnCollisionEnter(hit);
  EXPECT_EQ(k->myAudio->clip(), "click");
}

}  // namespace
}  // namespace zuvo::test
