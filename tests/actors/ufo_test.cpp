// The UFOs over the moon: they hold still to shoot within range and chase
// outside it, push away from each other, wait for a target that is not there
// yet, crash once, and their laser impacts hit what they should.
#include <cmath>

#include "actors/ufo_ai.h"
#include "actors/ufo_bullet.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/render/line_renderer.h"
#include "vehicles/moon_buggy_test_support.h"

namespace zuvo::test {
namespace {

// Flies the game's UFO templates over the moon stage and checks shooting, chasing, dodging,
// crashing and the laser impacts. Most tests put a plain "Player" somewhere, spawn a UFO, run a
// frame so that it wakes and finds its target, and then compare positions or state after some
// time. The player's distance picks the behaviour: up to 16.5 the UFO holds and shoots, from 25 on
// it chases. Crashes are driven by calling OnCollisionEnter directly, while impacts are spawned
// and left to do their work in a single frame.
class UfoTest : public MoonBuggyTest {
 protected:
  void SetUp() override {
    MoonBuggyTest::SetUp();
    enterStage("moon");
  }
  // A plain "Player" with a collider, standing at `at`.
  GameObject* plainPlayer(Vec3 at = {}) {
    GameObject* p = engine.createObject("Walker");
    p->setTag("Player");
    p->transform().setPosition(at);
    p->addComponent<BoxCollider>()->setSize({1, 2, 1});
    return p;
  }
  // The UFO is active as soon as it is instantiated, so a test that wants a player found at once
  // has to create the player first.
  UfoAI* ufo(Vec3 at, bool friendly = false) {
    GameObject* source = engine.scenes().loadTemplate(friendly ? "ufo_friendly" : "ufo");
    EXPECT_NE(source, nullptr);
    InstantiateOptions options;
    options.position = at;
    return engine.instantiate(*source, options)->getComponent<UfoAI>();
  }
  // Drops the height, so that movement is measured over the ground only.
  static Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
  int impactsShot = 0;
};

TEST_F(UfoTest, HoldsStillToShootWithinRangeAndChasesOutsideIt) {
  struct Case {
    float distance;
    bool holds;
  };
  for (const Case c : {Case{8, true}, Case{16.5f, true}, Case{25, false}, Case{40, false}}) {
    SCOPED_TRACE(::testing::Message() << "player " << c.distance << " away");
    GameObject* player = plainPlayer();
    // Distance here is the straight line including the 7 of height: for 8 the sideways offset is
    // sqrt(64 - 49) = 3.87, for 16.5 it is 14.94. A case below 7 would take the root of a negative
    // number.
    UfoAI* u = ufo({std::sqrt(c.distance * c.distance - 49), 7, 0});  // 7 up, `distance` away
    frame();
    const Vec3 before = u->transform().position();
    seconds(0.5f);
    const float moved = (flat(u->transform().position()) - flat(before)).magnitude();
    EXPECT_EQ(u->firing, c.holds);
    if (c.holds) {
      EXPECT_LT(moved, 1e-3f);
      // From x = 3.87 or 14.94 this puts the player more than 40 away, well outside the range, so
      // the UFO has to leave its firing state and move toward negative x.
      player->transform().setPosition({-40, 0, 0});  // the player gets away: the chase resumes
      seconds(0.5f);
      EXPECT_FALSE(u->firing);
      EXPECT_LT(u->transform().position().x, before.x - 1.5f);
    } else {
      EXPECT_GT(moved, 1.5f) << "it flies toward the player";
    }
    engine.destroy(&u->gameObject());
    engine.destroy(player);
    frame();
  }
}

TEST_F(UfoTest, ShootsABriefBeamAtAPointNearThePlayer) {
  GameObject* player = plainPlayer({2, 0, 3});
  // 7 up and 7 to the side make 9.9 from the player, within shooting range.
  UfoAI* u = ufo({2, 7, 10});
  frame();
  LineRenderer* beam = u->line.get();
  ASSERT_NE(beam, nullptr);
  EXPECT_FALSE(beam->enabled()) << "hidden until it shoots";
  int shownFrames = 0;
  for (int i = 0; i < 240; ++i) {
    frame();
    shownFrames += beam->enabled();
  }
  ASSERT_GT(u->lastShot, 0) << "it shot within four seconds";
  ASSERT_NE(u->myAudio.get(), nullptr);
  EXPECT_EQ(u->myAudio->clip(), "laser") << "each shot zaps";
  EXPECT_GT(shownFrames, 0);
  // A fifth of a second is 12 frames, so the limit of 40 leaves room for three shots in the four
  // seconds and fails if the beam stays on.
  EXPECT_LT(shownFrames, 40) << "the beam shows a fifth of a second a shot";
  ASSERT_EQ(beam->positionCount(), 2);
  const Vec3 hitAt = beam->positions[1];
  const Vec3 p = player->transform().position();
  // The aim is off by at most `unsharpFactor` on x and on z separately, so the point lies in a
  // square around the player and not in a circle. The height is the player's own.
  EXPECT_LE(std::fabs(hitAt.x - p.x), u->unsharpFactor + 1e-4f);
  EXPECT_LE(std::fabs(hitAt.z - p.z), u->unsharpFactor + 1e-4f);
  EXPECT_FLOAT_EQ(hitAt.y, p.y);
}

TEST_F(UfoTest, AFriendlyUfoNeverShoots) {
  plainPlayer();
  // 8 away is a distance at which the hostile template holds and fires.
  UfoAI* u = ufo({0, 0, 8}, true);
  seconds(4);
  EXPECT_TRUE(u->friendly);
  EXPECT_FLOAT_EQ(u->lastShot, 0);
  EXPECT_FALSE(u->line->enabled());
}

TEST_F(UfoTest, TwoUfosCloserThanTenPushEachOtherSideways) {
  plainPlayer({0, 0, 200});  // far ahead: both fly the same way
  // 6 apart, inside the limit of ten. With the target 200 ahead both are drawn almost straight
  // along z, so a gap that grows past 7 comes from the push.
  UfoAI* left = ufo({-3, 7, 0});
  UfoAI* right = ufo({3, 7, 0});
  frame();
  EXPECT_TRUE(left->close_);
  EXPECT_TRUE(right->close_);
  EXPECT_LT(left->dodgeDir.x, 0);
  EXPECT_GT(right->dodgeDir.x, 0);
  seconds(1);
  EXPECT_GT(right->transform().position().x - left->transform().position().x, 7) << "they drift apart";
}

TEST_F(UfoTest, WithoutATargetItWaitsAndTakesThePlayerOnceThereIsOne) {
  LogCapture log;
  UfoAI* u = ufo({5, 7, 5});
  frame();
  const Vec3 before = u->transform().position();
  seconds(1);
  EXPECT_LT((flat(u->transform().position()) - flat(before)).magnitude(), 1e-4f) << "no target: no move";
  EXPECT_FLOAT_EQ(u->lastShot, 0);
  EXPECT_TRUE(log.contains("target missing"));
  // About 36 from the UFO, so it chases instead of stopping to shoot. The player has the same x,
  // which makes z the direction to measure.
  GameObject* player = plainPlayer({5, 0, 40});
  frame(2);
  EXPECT_EQ(u->target.get(), player) << "looked up again";
  seconds(1);
  EXPECT_GT(u->transform().position().z, before.z + 2);
}

TEST_F(UfoTest, ItCrashesOnceOnAnythingButTheGround) {
  plainPlayer({0, 0, 100});
  UfoAI* u = ufo({0, 7, 0});
  frame();
  // Read after the UFO has woken, so the count already includes it and must drop by exactly one,
  // even though the boulder is reported twice.
  const int enemies = gm->currentEnemies;
  GameObject* ground = engine.createObject("Ground");
  // The ground here carries layer 8 but no "Ground" tag, so the UFO has to recognise it without
  // the tag.
  ground->setLayer(8);
  GameObject* rock = engine.createObject("Boulder");
  Collision touch;
  touch.gameObject = ground;
  u->OnCollisionEnter(touch);
  EXPECT_FALSE(u->bump) << "the ground is harmless";
  touch.gameObject = rock;
  u->OnCollisionEnter(touch);
  u->OnCollisionEnter(touch);
  EXPECT_TRUE(u->bump);
  EXPECT_TRUE(u->rb->useGravity()) << "it falls";
  EXPECT_EQ(gm->currentEnemies, enemies - 1) << "counted off once";
  const float y = u->transform().position().y;
  seconds(1);
  EXPECT_LT(u->transform().position().y, y - 1);
}

// Laser impacts where they land: who is hit and that the impact goes away.
TEST_F(UfoTest, AnImpactHitsTheBuggyWithinItsRadiusAndNothingElse) {
  struct Case {
    const char* what;
    Vec3 at;
    bool debugNoDamage;
    bool hits;
  };
  const Case cases[] = {
      {"on the buggy", {0, 0.4f, 0.5f}, false, true},
      {"beside it", {0, 0.4f, 3.5f}, false, false},
      {"on it, with damage off", {0, 0.4f, 0.5f}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoonCarCtrl* buggy = spawnBuggy({0, 0.55f, 0});
    const ObjectRef root(&buggy->gameObject());
    // A wrecked buggy may be removed within the frame, so both it and its controller are held by
    // references that turn false. A controller that is gone counts as a hit just like one with
    // `bump` set.
    const Ref<MoonCarCtrl> controller(buggy);
    frame();
    GameObject* source = engine.scenes().loadTemplate("ufo_laser_impact");
    ASSERT_NE(source, nullptr);
    InstantiateOptions options;
    options.position = buggy->transform().position() + c.at;
    options.startInactive = true;
    GameObject* impact = engine.instantiate(*source, options);
    impact->getComponent<UfoBulletCS>()->debugNoDamage = c.debugNoDamage;
    const ObjectRef shot(impact);
    // Woken only now, because the impact strikes and removes itself within the next frame;
    // `debugNoDamage` must be set before that.
    impact->setActive(true);
    frame();
    EXPECT_EQ(!controller || controller->bump, c.hits) << "a hit buggy is wrecked";
    EXPECT_FALSE(shot) << "the impact removes itself";
    engine.destroy(root.get());
    frame();
    // The first case wrecks the buggy, and a game over left standing would carry into the next
    // case.
    gm->gameOver = false;
  }
}

TEST_F(UfoTest, AnImpactOnAPlayerWithoutTheBuggysControllerDoesNotFail) {
  // Tagged "Player" but without a MoonCarCtrl. Its box spans heights 0 to 2, so the impact at 0.5
  // lands inside it and must cope with finding no controller.
  GameObject* walker = plainPlayer({0, 1, 0});
  GameObject* source = engine.scenes().loadTemplate("ufo_laser_impact");
  InstantiateOptions options;
  options.position = Vec3{0, 0.5f, 0};
  const ObjectRef shot(engine.instantiate(*source, options));
  frame();
  EXPECT_FALSE(shot);
  EXPECT_TRUE(walker->activeSelf());
}

}  // namespace
}  // namespace zuvo::test
