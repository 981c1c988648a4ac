// Obstacles that give way after three hits, heavy ones only to tanks, and the
// one-second visibility check.
#include "platform/physics/collision.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/round_test_support.h"
#include "stage/destroy_soon_cs.h"
#include "stage/obstacle.h"
#include "stage/visi_check_cs.h"

namespace zuvo::test {
namespace {

// Checks how obstacles wear down under hits and how unseen objects are switched off, in a bare
// scene with a running round. The fixture enters the scene and starts the round first, since
// obstacles stop reacting once the game is over. Hits and visibility changes are delivered by
// calling the handlers directly, so no test depends on real contacts or a camera; only the delays
// run on game time.
class Obstacles : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    useBareScenes({"splash", "rallycross"});
    makeManagers();
    enterScene("rallycross");
    startRound();
  }
  Obstacle* obstacle(bool heavy) {
    GameObject* o = engine.createObject("Hay_Bale");
    o->setTag("Breakable");
    Obstacle* ob = o->addComponent<Obstacle>();
    ob->heavy = heavy;
    return ob;
  }
  // Each call makes a fresh hitter that has no collider and fills in just the collision's
  // gameObject, so the tag alone decides whether the hit counts.
  void hitBy(Obstacle& ob, const char* tag) {
    GameObject* other = engine.createObject("hitter");
    other->setTag(tag);
    Collision c;
    c.gameObject = other;
    ob.OnCollisionEnter(c);
  }
};

TEST_F(Obstacles, ALightObstacleHitThreeTimesTurnsExplosiveAndGoesTenSecondsLater) {
  Obstacle* ob = obstacle(false);
  GameObject* o = &ob->gameObject();
  const ObjectRef ref = o->ref();
  // The helper gives the obstacle no Rigidbody, so the one found after this hit was added by the
  // hit itself.
  hitBy(*ob, "Player");
  ASSERT_NE(o->getComponent<Rigidbody>(), nullptr) << "knocked loose";
  EXPECT_EQ(o->getComponent<Rigidbody>()->mass(), 100);
  EXPECT_EQ(ob->hitpoints, 2);
  EXPECT_EQ(o->tag(), "Breakable");
  hitBy(*ob, "Enemy");
  hitBy(*ob, "Untagged");
  EXPECT_EQ(ob->hitpoints, 0);
  EXPECT_EQ(o->tag(), "Explodable");
  EXPECT_NE(o->getComponent<Destroy10>(), nullptr);
  hitBy(*ob, "Player");
  EXPECT_EQ(ob->hitpoints, 0) << "spent: no more hits";
  // The two waits bracket the delay: still there at 9.5 s, gone by 10.5 s.
  seconds(9.5f);
  EXPECT_TRUE(ref);
  seconds(1);
  EXPECT_FALSE(ref) << "destroyed 10 s after turning explosive";
}

TEST_F(Obstacles, AHeavyObstacleIgnoresAllButTanksAndNothingMovesAfterTheRound) {
  Obstacle* ob = obstacle(true);
  for (const char* tag : {"Player", "Enemy", "Untagged"}) hitBy(*ob, tag);
  EXPECT_EQ(ob->hitpoints, 3);
  hitBy(*ob, "Tank");
  EXPECT_EQ(ob->hitpoints, 2);
  gm->gameOver = true;
  // Bump is sent by name instead of through a collision, so the end of the round has to block this
  // way in too.
  ob->gameObject().sendMessage("Bump");
  EXPECT_EQ(ob->hitpoints, 2) << "the round is over";
}

TEST_F(Obstacles, AnObjectUnseenInItsFirstSecondIsRemovedASeenOneStays) {
  VisiCheckCS* unseen = engine.createObject("Moose")->addComponent<VisiCheckCS>();
  VisiCheckCS* seen = engine.createObject("Moose")->addComponent<VisiCheckCS>();
  VisiCheckCS* glimpsed = engine.createObject("Moose")->addComponent<VisiCheckCS>();
  frame();
  seen->OnBecameVisible();
  glimpsed->OnBecameVisible();
  // The state at the moment of the check decides, not whether the object was ever visible, so this
  // one is switched off like the unseen one.
  glimpsed->OnBecameInvisible();
  seconds(1.1f);
  EXPECT_FALSE(unseen->gameObject().activeSelf());
  EXPECT_TRUE(unseen->alldone);
  EXPECT_TRUE(seen->gameObject().activeSelf());
  EXPECT_TRUE(seen->alldone);
  EXPECT_FALSE(glimpsed->gameObject().activeSelf()) << "seen, but off screen when the check runs";
}

}  // namespace
}  // namespace zuvo::test
