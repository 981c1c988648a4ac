// The Zuvocalypse gun with the shipped template: it locks only pursuer roots
// tagged "Enemy" and only on "aftermath", shoots a target that stays 0.6 s
// once (with its muzzle flash emitting), lets one that leaves sooner go
// unshot, and aims safely at a target destroyed after the round.
#include <gtest/gtest.h>

#include <string>

#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/core/my_debug.h"
#include "platform/render/particle_system_component.h"
#include "vehicles/player_gun.h"

namespace zuvo::test {
namespace {

class PlayerGunTest : public PursuitTest {
 protected:
  void onStage(const std::string& stage) {
    useBareScenes({"splash", "mall", "aftermath", "desert"});
    enterScene(stage);
    startRound();
    bakeFloor();
  }
  PlayerGun* gun(Vec3 at = {0, 0, 0}) {
    GameObject* source = engine.scenes().loadTemplate("gun");
    EXPECT_NE(source, nullptr);
    InstantiateOptions options;
    options.position = at;
    return engine.instantiate(*source, options)->getComponent<PlayerGun>();
  }
};

TEST_F(PlayerGunTest, LocksOnlyEnemyRootsAndOnlyOnTheAftermathStage) {
  struct Case {
    const char* stage;
    const char* rootTag;
    bool shot;
  };
  const Case cases[] = {
      {"aftermath", "Enemy", true},
      {"aftermath", "Untagged", false},
      {"aftermath", "Score", false},
      {"mall", "Enemy", false},
      {"desert", "Enemy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " / " + c.rootTag);
    onStage(c.stage);
    PlayerGun* g = gun();
    CarAINavmeshPool* car = policeCar({8, 0, 0});
    car->gameObject().setTag(c.rootTag);
    frame(3);
    EXPECT_EQ(static_cast<bool>(g->currentTarget), c.shot) << "locked";
    seconds(1.2f);
    EXPECT_EQ(gm->score, c.shot ? 1 : 0) << "shot and wrecked";
  }
}

TEST_F(PlayerGunTest, AChildColliderLocksItsEnemyRoot) {
  onStage("aftermath");
  PlayerGun* g = gun();
  GameObject* root = engine.createObject("Raider");
  root->setTag("Enemy");
  root->transform().setPosition({6, 0, 0});
  root->addComponent<Rigidbody>()->setIsKinematic(true);
  GameObject* part = engine.createObject("Armour");
  part->transform().setParent(&root->transform(), false);
  part->addComponent<BoxCollider>()->setSize({2, 1, 2});
  frame(3);
  EXPECT_EQ(g->currentTarget.get(), root);
}

TEST_F(PlayerGunTest, ShootsAStayingTargetOnceWithItsMuzzleFlashAndLetsALeavingOneGo) {
  onStage("aftermath");
  PlayerGun* g = gun();
  ParticleSystem* muzzle = g->partikkelit.get();
  ASSERT_NE(muzzle, nullptr);
  std::string fired;
  MyDebug::setCapture([&](std::string_view line) { fired += std::string(line) + "\n"; });

  // One that leaves after 0.3 s of aiming is not shot.
  CarAINavmeshPool* leaving = policeCar({8, 0, 0});
  seconds(0.3f);
  ASSERT_EQ(g->currentTarget.get(), &leaving->gameObject());
  EXPECT_GT(g->aimTime, 0.2f);
  leaving->navMeshComponent->warp({35, 0, 0});  // out of the 14 m zone
  seconds(1);
  EXPECT_FALSE(g->currentTarget);
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(fired, "");
  EXPECT_FALSE(muzzle->isEmitting()) << "emission off until the first shot";

  // One that stays is shot once, with the flash on.
  CarAINavmeshPool* staying = policeCar({-8, 0, 0});
  ASSERT_TRUE(runUntil([&] { return !fired.empty(); }, 1.5f));
  EXPECT_TRUE(muzzle->isEmitting());
  EXPECT_EQ(fired, "FIRE! " + staying->gameObject().name() + "\n");
  EXPECT_FALSE(g->currentTarget) << "free for the next one";
  seconds(2);
  EXPECT_EQ(gm->score, 1);
  MyDebug::setCapture({});
}

TEST_F(PlayerGunTest, AimingAfterTheRoundSkipsATargetThatIsGone) {
  onStage("aftermath");
  PlayerGun* g = gun();
  CarAINavmeshPool* car = policeCar({8, 0, 0});
  // Something else stays in the zone after the target is gone.
  wall({-5, 1, 0}, {1, 1, 1}, "Rock")->addComponent<Rigidbody>()->setIsKinematic(true);
  frame(3);
  ASSERT_TRUE(g->currentTarget);
  endRoundAt(10);
  engine.destroy(&car->gameObject());
  seconds(1);
  EXPECT_FALSE(g->currentTarget);
  EXPECT_EQ(gm->score, 0);
}

}  // namespace
}  // namespace zuvo::test
