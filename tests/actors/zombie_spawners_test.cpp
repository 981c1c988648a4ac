// The two zombie spawners: the cemetery's keeps its own zombies under its
// cap (the mode's zombies come on top and free no place of it) and skips
// scenes without points or a template; the mode's raises a zombie where the
// player was a moment ago, only in the mode and never before a first sample.
#include <string>
#include <vector>

#include "actors/cemetery_zombies.h"
#include "actors/zombie_ctrl.h"
#include "actors/zombie_spawn_cs.h"
#include "pooling/pooling_test_support.h"

namespace zuvo::test {
namespace {

class ZombieSpawning : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    makeManagers();
    enterScene("mall");
    startRound();
    zombieTemplate = engine.scenes().loadTemplate("zombie");
    ASSERT_NE(zombieTemplate, nullptr);
  }
  std::vector<ZombieCtrl*> zombies() {
    std::vector<ZombieCtrl*> out;
    engine.forEachWithTag("Score", [&](GameObject& o) {
      if (ZombieCtrl* z = o.getComponent<ZombieCtrl>()) out.push_back(z);
      return true;
    });
    return out;
  }
  CemeteryZombies* cemetery(int points, bool withTemplate = true) {
    GameObject* o = engine.createObject("CemeteryZombies");
    o->setActive(false);
    CemeteryZombies* c = o->addComponent<CemeteryZombies>();
    if (withTemplate) c->vihu = zombieTemplate;
    for (int i = 0; i < points; ++i) {
      GameObject* p = engine.createObject("Zombie_Spawnpoint");
      p->transform().setPosition({i * 6.0f, 0, 0});
      c->spawnPoints.emplace_back(p);
    }
    o->setActive(true);
    return c;
  }
  GameObject* zombieTemplate = nullptr;
};

TEST_F(ZombieSpawning, TheCemeteryKeepsItsOwnZombiesUnderItsCap) {
  CemeteryZombies* c = cemetery(10);
  c->maxZombies = 4;
  seconds(1.5f);
  EXPECT_TRUE(zombies().empty()) << "the first rises after one delay";
  seconds(0.2f);
  ASSERT_EQ(zombies().size(), 1u);
  const Vec3 at = zombies()[0]->transform().position();
  EXPECT_EQ(at.y, 0);
  EXPECT_EQ(static_cast<int>(at.x) % 6, 0) << "at one of the spawn points";
  seconds(6);
  EXPECT_EQ(zombies().size(), 4u) << "four are its cap";
  EXPECT_EQ(gm->currentZombies, 4);
  EXPECT_EQ(c->spawned, 4);

  // The mode's zombies come on top: their bursts free no place.
  GameObject* extra = ZombieCtrl::Rise(*zombieTemplate, {50, 0, 0}, false);
  extra->getComponent<ZombieCtrl>()->Kill();
  seconds(3.2f);
  EXPECT_EQ(c->spawned, 4);
  // One of its own bursts: one more rises.
  zombies()[0]->Kill();
  seconds(1.7f);
  EXPECT_EQ(c->spawned, 5);
  EXPECT_EQ(gm->currentZombies, 4);

  gm->GameOver();
  zombies()[0]->Kill();
  seconds(4);
  EXPECT_EQ(c->spawned, 5) << "none once the round is over";
}

TEST_F(ZombieSpawning, ACemeteryWithoutPointsOrTemplateRaisesNothing) {
  for (const auto& [points, withTemplate] : {std::pair{0, true}, std::pair{3, false}}) {
    SCOPED_TRACE(testing::Message() << points << " points" << (withTemplate ? "" : ", no template"));
    CemeteryZombies* c = cemetery(points, withTemplate);
    seconds(4);
    EXPECT_EQ(c->spawned, 0);
    EXPECT_TRUE(zombies().empty());
    EXPECT_EQ(gm->currentZombies, 0);
    engine.destroy(&c->gameObject());
  }
}

TEST_F(ZombieSpawning, TheModesZombiesRiseWhereThePlayerWasAndOnlyInTheMode) {
  for (const bool mode : {false, true}) {
    SCOPED_TRACE(mode ? "mode on" : "mode off");
    settings().setInt("Zuvocalypse", mode ? 1 : 0);
    enterScene("mall");
    startRound();
    GameObject* o = engine.createObject("ZombieSpawn");
    o->setActive(false);
    ZombieSpawnCS* s = o->addComponent<ZombieSpawnCS>();
    s->vihu = zombieTemplate;
    o->setActive(true);
    frame();
    if (!mode) {
      EXPECT_EQ(o->getComponent<ZombieSpawnCS>(), nullptr) << "it removes itself";
      continue;
    }
    seconds(3);
    EXPECT_TRUE(zombies().empty()) << "no player, no zombie";
    GameObject* player = engine.createObject("Player");
    player->setTag("Player");
    player->transform().setPosition({7, 0, 3});
    // A sample is due at 1.15 s, 3.45 s ... of the spawner's life, a zombie 1.15 s after each.
    seconds(1.0f);
    EXPECT_TRUE(s->playerFound);
    EXPECT_TRUE(zombies().empty()) << "nothing before a sample of this stage load";
    seconds(1.0f);
    ASSERT_EQ(zombies().size(), 1u);
    EXPECT_EQ(zombies()[0]->transform().position(), (Vec3{7, 0, 3}));
    EXPECT_EQ(gm->currentZombies, 0) << "counted toward no cap";
    player->transform().setPosition({-20, 0, 0});
    seconds(2.3f);
    ASSERT_EQ(zombies().size(), 2u) << "one every 2.3 s";
    EXPECT_EQ(zombies()[1]->transform().position(), (Vec3{-20, 0, 0}));
  }
}

}  // namespace
}  // namespace zuvo::test
