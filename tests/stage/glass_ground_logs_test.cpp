// Glass that shatters shard by shard, ground that gives way, and log piles
// that open and roll.
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "prop_test_support.h"
#include "stage/land_fall.h"
#include "stage/pleksi_cs.h"
#include "stage/tukkikasa.h"

namespace zuvo::test {
namespace {

using Glass = PropTest;

// One contact starts the sequence, then the test watches frame by frame for the Rigidbody that
// marks a shard as falling. Each fall is dated to the frame in which its body is first seen, and
// the gaps between neighbours are compared with the 11 ms minimum.
TEST_F(Glass, TwentyShardsFallOneByOneAtLeastElevenMillisecondsApart) {
  engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
  GameObject* pane = engine.createObject("Pane");
  pane->addComponent<BoxCollider>()->setSize({4, 3, 0.1f});
  pane->addComponent<AudioSource>()->setClip("crash");
  PleksiCS* glass = pane->addComponent<PleksiCS>();
  std::vector<GameObject*> shards;
  for (int i = 0; i < 20; ++i) {
    GameObject* s = engine.createObject("Shard");
    s->transform().setParent(&pane->transform());
    s->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.05f});
    // This shard cannot be dated by the arrival of a body, so the timing checks leave it out. It
    // is here for the body count at the end, which must stay at one.
    if (i == 7) s->addComponent<Rigidbody>()->setIsKinematic(true);  // authored with a body
    shards.push_back(s);
    glass->sirpaleet.push_back(s);
  }
  // The component has to step over this entry. It is not in `shards`, so the timing below covers
  // the 20 real ones.
  glass->sirpaleet.push_back(nullptr);  // a shard gone from the scene

  glass->OnCollisionEnter(contact(toucher("Enemy"), 6));
  EXPECT_EQ(pane->getComponent<Collider>(), nullptr) << "the pane no longer blocks";
  EXPECT_TRUE(pane->getComponent<AudioSource>()->isPlaying());
  // No frame has run since the contact, so this body must have been added inside OnCollisionEnter
  // itself.
  EXPECT_NE(shards[0]->getComponent<Rigidbody>(), nullptr) << "the first at once";
  EXPECT_EQ(shards[1]->getComponent<Rigidbody>(), nullptr);
  // -1 means not seen falling yet. A shard that never falls keeps it, and its gap to the one
  // before comes out negative and fails.
  std::vector<float> fell(shards.size(), -1);
  const float start = Time::time();
  fell[0] = start;
  for (int f = 0; f < 60; ++f) {
    frame();
    for (size_t i = 0; i < shards.size(); ++i)
      if (fell[i] < 0 && shards[i]->getComponent<Rigidbody>() && i != 7) fell[i] = Time::time();
  }
  // Shard 7 borrows a time so that no -1 is left in the list. The gaps on both sides of it, at i =
  // 7 and i = 8, are skipped because they would rest on this borrowed value.
  fell[7] = fell[6];  // had its body all along
  for (size_t i = 1; i < shards.size(); ++i) {
    if (i == 7 || i == 8) continue;
    EXPECT_GE(fell[i] - fell[i - 1], 0.011f - 1e-6f) << "shard " << i;
  }
  // 20 shards have 19 gaps, and 19 x 0.011 s = 0.209 s from the first to the last.
  EXPECT_GE(fell.back() - fell.front(), 0.209f - 1e-5f);
  for (GameObject* s : shards) EXPECT_EQ(s->getComponents<Rigidbody>().size(), 1u);

  glass->OnCollisionEnter(contact(toucher("Player"), 6));
  // These frames give a wrongly restarted sequence time to add second bodies.
  frame(30);
  for (GameObject* s : shards) EXPECT_EQ(s->getComponents<Rigidbody>().size(), 1u) << "a second contact changes nothing";
}

using GivingGround = PropTest;

TEST_F(GivingGround, AnyContactOffTheGroundBreaksItInTheNextFrame) {
  GameObject* dust = makeTemplate("Dust");
  for (const char* who : {"Player", "Untagged"}) {
    SCOPED_TRACE(who);
    GameObject* slab = engine.createObject("Slab");
    slab->setLayer(8);
    LandFall* fall = slab->addComponent<LandFall>();
    fall->exploPrefab = dust;
    frame();
    fall->OnCollisionEnter(contact(toucher("Ground", 8), 5));
    frame();
    EXPECT_TRUE(slab->activeSelf()) << "other ground leaves it";
    fall->OnCollisionEnter(contact(toucher(who), 0));
    // The contact alone leaves the slab active; it is switched off during the frame that follows.
    EXPECT_TRUE(slab->activeSelf());
    frame();
    EXPECT_FALSE(slab->activeSelf());
    EXPECT_TRUE(fall->broken);
    EXPECT_EQ(copiesOf("Dust"), 1);
    // Without this the second pass would find two copies of the dust and fail its count of one.
    engine.destroy(copyOf("Dust"));
    frame();
  }
}

// Resting is simulated by calling OnCollisionStay directly, so the timer grows by one deltaTime
// per call and not by real frames. The wheel is given no tag here, so the component must look at
// the car's root to recognise the player.
TEST_F(GivingGround, ThePlayerRestingOnItAddsTheStepTimeAndTheRootIsRecorded) {
  GameObject* slab = engine.createObject("Slab");
  LandFall* fall = slab->addComponent<LandFall>();
  GameObject* car = toucher("Player");
  car->setName("PELAAJA_CAR");
  GameObject* wheel = engine.createObject("wheel");  // a collider below the car's root
  wheel->transform().setParent(&car->transform());
  GameObject* police = toucher("Enemy");
  frame();
  for (int i = 0; i < 10; ++i) fall->OnCollisionStay(contact(wheel, 0));
  EXPECT_NEAR(fall->timer, 10 * Time::deltaTime(), 1e-5f);
  EXPECT_EQ(fall->currentCol, "PELAAJA_CAR");
  fall->OnCollisionStay(contact(police, 0));
  EXPECT_NEAR(fall->timer, 10 * Time::deltaTime(), 1e-5f) << "only the player wears it down";
  // The name is recorded for whoever touches, even when the timer does not move.
  EXPECT_EQ(fall->currentCol, police->name());
  frame();
  EXPECT_TRUE(slab->activeSelf());
  // Setting the timer by hand saves playing three seconds of frames; the next frame sees it past
  // the limit.
  fall->timer = 3.01f;
  frame();
  EXPECT_FALSE(slab->activeSelf()) << "past 3 s it gives way";
}

class LogPiles : public PropTest {
 protected:
  // `logs` has three entries and `logColliders` two, so an index is valid in both for the first
  // two logs alone.
  struct Pile {
    Tukkikasa* pile;
    std::vector<Rigidbody*> logs;
    std::vector<Collider*> logColliders;
  };
  // A pile of three logs, the last one without a collider.
  Pile makePile() {
    Pile p;
    GameObject* root = engine.createObject("Log_Pile");
    // The pile stays inactive while it is built, so that it wakes with `tukit` already filled. The
    // test reads `tukkienCollit` straight after makePile, with no frame in between.
    root->setActive(false);
    root->addComponent<BoxCollider>()->setSize({4, 2, 3});
    p.pile = root->addComponent<Tukkikasa>();
    for (int i = 0; i < 3; ++i) {
      GameObject* log = engine.createObject("Log");
      log->transform().setParent(&root->transform());
      Rigidbody* body = log->addComponent<Rigidbody>();
      body->setIsKinematic(true);
      p.logs.push_back(body);
      p.pile->tukit.emplace_back(body);
      if (i < 2) {
        BoxCollider* c = log->addComponent<BoxCollider>();
        c->setIsTrigger(true);
        p.logColliders.push_back(c);
      }
    }
    root->setActive(true);
    return p;
  }
};

// Opening turns the pile's own collider into a trigger; rolling frees the log bodies and makes
// their colliders solid. A civilian does the first without the second.
TEST_F(LogPiles, ACivilianOpensThePileThePlayerOrAPursuerRollsTheLogs) {
  struct Case {
    const char* tag;
    int layer;
    bool opens, rolls;
  };
  for (const Case& c : {Case{"Ground", 8, false, false}, Case{"Civilian", 0, true, false}, Case{"Player", 0, true, true},
                        Case{"Enemy", 0, true, true}}) {
    SCOPED_TRACE(c.tag);
    Pile p = makePile();
    // The log without a collider keeps an empty slot, so both lists stay the same length.
    ASSERT_EQ(p.pile->tukkienCollit.size(), 3u);
    EXPECT_FALSE(p.pile->tukkienCollit[2]) << "a log without a collider";
    p.pile->OnCollisionEnter(contact(toucher(c.tag, c.layer), 4));
    EXPECT_EQ(p.pile->getComponent<Collider>()->isTrigger(), c.opens);
    for (Rigidbody* log : p.logs) EXPECT_EQ(log->isKinematic(), !c.rolls);
    for (Collider* col : p.logColliders) EXPECT_EQ(col->isTrigger(), !c.rolls);
  }
}

// The same player contact would open a pile that has logs, so the empty list is what keeps this
// one solid.
TEST_F(LogPiles, APileWithoutLogsIgnoresEveryContact) {
  GameObject* root = engine.createObject("Bare_Pile");
  root->addComponent<BoxCollider>();
  Tukkikasa* pile = root->addComponent<Tukkikasa>();
  pile->OnCollisionEnter(contact(toucher("Player"), 4));
  EXPECT_FALSE(root->getComponent<Collider>()->isTrigger());
}

}  // namespace
}  // namespace zuvo::test
