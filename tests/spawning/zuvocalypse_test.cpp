// The Zuvocalypse mode: with the switch off its pieces remove themselves and
// nothing falls; with it on meteors rain above the player, police cars come
// where the player was (never at a position from before this round's first
// sample, never on a player standing still), the fill light turns red, props
// may burn, ash falls, and the title's meteors clear themselves away.
#include <set>
#include <string>

#include "actors/zombie_spawn_cs.h"
#include "platform/math/vector_math.h"
#include "platform/render/light_component.h"
#include "pooling/pooling_test_support.h"
#include "spawning/meteor_menu_spawner.h"
#include "spawning/set_zuvocalypse.h"
#include "spawning/tulessa.h"
#include "spawning/zuvocalypse_light.h"
#include "spawning/zuvocalypse_spawner.h"

namespace zuvo::test {
namespace {

// The pieces are tested against bare scenes, with the real pools and managers behind them. Each
// test sets the mode first, then enters a stage, then adds the piece it watches.
class Zuvocalypse : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    useBareScenes({"splash", "mall", "aftermath", "title"});
    enterScene("splash");
    makeAll();
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  }
  // Writes the setting and nothing else. Pieces that remove themselves have done so a frame after
  // they were added, so for them the mode must be chosen before they are created.
  void mode(bool on) { settings().setInt("Zuvocalypse", on ? 1 : 0); }
  // The player is created after the scene change and handed to the manager, which samples its
  // position. Nothing drives it: it stands where a test puts it.
  void round() {
    enterScene("mall");
    startRound();
    player = engine.createObject("Player");
    player->setTag("Player");
    gm->MarkPlayer(&player->transform());
  }
  template <typename T>
  T* add(const std::string& name = "Piece") {
    GameObject* o = engine.createObject(name);
    return o->addComponent<T>();
  }
  // Lists the pooled copies now in use. The tests rely on inactive objects being passed over:
  // switching a copy off takes it out of this list and frees it for the pool. Any name but
  // "policeCar" selects the meteors.
  std::vector<GameObject*> busy(const std::string& pool) {
    std::vector<GameObject*> out;
    const std::string prefix = pool == "policeCar" ? "Police(C" : "Meteor(C";  // the pool's copy names
    engine.forEachWithTag("Untagged", [&](GameObject& o) {
      if (o.name().rfind(prefix, 0) == 0) out.push_back(&o);
      return true;
    });
    return out;
  }
  GameObject* player = nullptr;
};

TEST_F(Zuvocalypse, OffItsPiecesRemoveThemselvesAndNothingFalls) {
  mode(false);
  round();
  // The reference is to the object, not the component, because only the component is expected to
  // vanish; the object is still asked for it afterwards.
  ObjectRef spawnerObject(&add<ZuvocalypseSpawner>()->gameObject());
  GameObject* prop = engine.createObject("Prop");
  Tulessa* fire = prop->addComponent<Tulessa>();
  fire->firePrefab = engine.scenes().loadTemplate("fire");
  // A chance of 1 with a fire template set would burn for certain in the mode, so a bare prop here
  // is due to the switch alone.
  fire->chance = 1;
  ObjectRef zombies(&add<ZombieSpawnCS>()->gameObject());
  frame();
  EXPECT_EQ(spawnerObject->getComponent<ZuvocalypseSpawner>(), nullptr);
  EXPECT_EQ(prop->getComponent<Tulessa>(), nullptr);
  EXPECT_EQ(zombies->getComponent<ZombieSpawnCS>(), nullptr);
  // Ten seconds is well past the 1.6 s at which the first meteor would fall.
  seconds(10);
  EXPECT_TRUE(busy("fireStone").empty());
  EXPECT_TRUE(busy("policeCar").empty());
  EXPECT_EQ(prop->transform().childCount(), 0) << "no fire";
}

TEST_F(Zuvocalypse, MeteorsFallEverySpawnDelayFromAboveThePlayerScatteredByWholeMetres) {
  mode(true);
  round();
  // A place away from the origin, with different x and z, shows that the scatter is measured from
  // the player and that the axes are not swapped.
  player->transform().setPosition({10, 0, -5});
  ZuvocalypseSpawner* s = add<ZuvocalypseSpawner>();
  seconds(1.5f);
  EXPECT_TRUE(busy("fireStone").empty());
  seconds(0.2f);
  ASSERT_EQ(busy("fireStone").size(), 1u) << "the first after 1.6 s";
  std::set<int> dx, dz;
  // Each axis can take eight values. If they are equally likely, the chance of missing a given one
  // in 300 drops is (7/8)^300, about 4e-18, so the sets can be compared exactly.
  for (int i = 0; i < 300; ++i) {
    // Clearing the earlier meteors leaves the new one alone in the list and keeps 300 drops from
    // using up the pool. No frame runs in the loop, so each meteor is still where it was placed.
    for (GameObject* m : busy("fireStone")) m->setActive(false);
    s->DropMeteor();
    const std::vector<GameObject*> dropped = busy("fireStone");
    ASSERT_EQ(dropped.size(), 1u);
    const Vec3 at = dropped[0]->transform().position();
    EXPECT_FLOAT_EQ(at.y, 32);
    const float ox = at.x - 10, oz = at.z + 5;
    // Exact comparison works because the player's coordinates and the offsets are small whole
    // numbers, which floats hold without rounding: 13 - 10 is exactly 3.
    EXPECT_EQ(ox, std::floor(ox));
    EXPECT_EQ(oz, std::floor(oz));
    dx.insert(static_cast<int>(ox));
    dz.insert(static_cast<int>(oz));
  }
  // The range is lopsided, from -4 up to 3, as in a whole-number draw whose upper bound of 4 is
  // left out.
  EXPECT_EQ(dx, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(dz, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));

  for (GameObject* m : busy("fireStone")) m->setActive(false);
  gm->GameOver();
  // Called directly, the drop is still refused, so the check of the round sits in the drop itself
  // and not only in its timer.
  s->DropMeteor();
  EXPECT_TRUE(busy("fireStone").empty()) << "none once the round is over";
}

TEST_F(Zuvocalypse, PoliceComeWhereThePlayerWasThisRoundAndNeverToAPlayerStandingStill) {
  mode(true);
  round();
  ZuvocalypseSpawner* s = add<ZuvocalypseSpawner>();
  frame();
  // Stale: the last round's sample, far from where the player is now.
  gm->recentPlayerPos = {60, 0, 60};
  // The stale sample is about 85 m from the player at the origin, more than far enough for a car.
  // Only the missing sample of this round can hold it back.
  s->PlacePolice();
  EXPECT_TRUE(busy("policeCar").empty()) << "no sample of this round yet";

  player->transform().setPosition({0, 0, 0});
  // The player stands at the origin while the sample is taken, so the distances in the cases below
  // are simply the lengths of their positions.
  seconds(6.1f);
  ASSERT_TRUE(gm->hasRecentPlayerPos) << "the first sample comes 6 s into the round";
  ASSERT_EQ(gm->recentPlayerPos, (Vec3{0, 0, 0}));
  struct Case {
    Vec3 now;
    bool comes;
  };
  // The limit is a squared distance of 80, itself included. (8.9, 0) gives 79.21 and (4, 7.9)
  // gives 78.41, both too near; (4, 8) gives exactly 80 and (9, 0) gives 81, so both bring a car.
  for (const Case c : {Case{{0, 0, 0}, false}, Case{{8.9f, 0, 0}, false}, Case{{4, 0, 7.9f}, false},
                       Case{{4, 0, 8}, true},
                       Case{{9, 0, 0}, true}, Case{{0, 0, -20}, true}}) {
    SCOPED_TRACE(testing::Message() << c.now.x << ", " << c.now.z);
    for (GameObject* car : busy("policeCar")) car->setActive(false);
    // No frame runs between the cases, so the sample stays at the origin while the player jumps
    // about.
    player->transform().setPosition(c.now);
    s->PlacePolice();
    const std::vector<GameObject*> cars = busy("policeCar");
    ASSERT_EQ(cars.size(), c.comes ? 1u : 0u);
    if (!c.comes) continue;
    EXPECT_EQ(cars[0]->transform().position(), (Vec3{0, 0, 0})) << "at the sample (exactly sqrt(80) away comes)";
    const Vec3 facing = cars[0]->transform().forward();
    // The car stands at the old position but faces the present one. With the sample at the origin,
    // that direction is the player's position scaled to length 1.
    const Vec3 wanted = Normalize(c.now);
    EXPECT_NEAR(facing.x, wanted.x, 1e-4f);
    EXPECT_NEAR(facing.z, wanted.z, 1e-4f);
  }

  // The next round starts without a sample again.
  for (GameObject* car : busy("policeCar")) car->setActive(false);
  startRound();
  EXPECT_FALSE(gm->hasRecentPlayerPos);
  // About 57 m from the old sample, so distance would allow a car and the cleared flag alone must
  // refuse it.
  player->transform().setPosition({40, 0, 40});
  s->PlacePolice();
  EXPECT_TRUE(busy("policeCar").empty());
}

TEST_F(Zuvocalypse, TheFillLightTurnsRedInTheModeAndAlwaysOnTheAftermath) {
  struct Case {
    const char* stage;
    bool on, red;
  };
  for (const Case c : {Case{"mall", false, false}, Case{"mall", true, true}, Case{"aftermath", false, true}}) {
    SCOPED_TRACE(testing::Message() << c.stage << (c.on ? " in the mode" : ""));
    mode(c.on);
    enterScene(c.stage);
    GameObject* o = engine.createObject("Fill_Light");
    Light* light = o->addComponent<Light>();
    light->color = {0.2f, 0.4f, 0.9f, 1};
    ZuvocalypseLight* z = o->addComponent<ZuvocalypseLight>();
    // The light's own intensity is never set here, so the 0.5 expected in the plain cases has to
    // come from this field.
    z->origIntensity = 0.5f;
    frame(2);
    EXPECT_EQ(light->color, c.red ? (Color{0.749f, 0.349f, 0.259f, 1}) : (Color{0.2f, 0.4f, 0.9f, 1}));
    EXPECT_FLOAT_EQ(light->intensity, c.red ? 6 : 0.5f);
    // `stage` is a C string, and comparing it with a literal directly would compare addresses. The
    // aftermath is left out because it is red whatever the mode.
    if (c.stage == std::string("mall")) {
      // Flipping the setting on a living light must flip its look within a frame: the plain light
      // turns red, and the red one stops being red.
      mode(!c.on);
      frame();
      EXPECT_EQ(light->color == (Color{0.749f, 0.349f, 0.259f, 1}), !c.red) << "read every frame";
    }
  }
}

TEST_F(Zuvocalypse, PropsMayBurnAndAshFalls) {
  mode(true);
  round();
  struct Case {
    float chance;
    bool withFire, burns;
  };
  // Certain fire, no chance of fire, and certain fire with no template. The last must leave the
  // prop bare without failing.
  for (const Case c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
    GameObject* prop = engine.createObject("Prop");
    prop->transform().setPosition({3, 0, 4});
    prop->transform().setLocalScale({2, 2, 2});
    Tulessa* t = prop->addComponent<Tulessa>();
    t->chance = c.chance;
    if (c.withFire) t->firePrefab = engine.scenes().loadTemplate("fire");
    frame();
    ASSERT_EQ(prop->transform().childCount(), c.burns ? 1 : 0) << c.chance << c.withFire;
    if (c.burns) {
      const Transform& fire = *prop->transform().getChild(0);
      // This is the local scale: under a prop scaled by 2, the fire appears twice its own size and
      // so grows with what it burns.
      EXPECT_EQ(fire.localScale(), (Vec3{1, 1, 1}));
      EXPECT_NEAR(fire.position().y, 2, 1e-4f) << "raised by `height`";
    }
  }

  SetZuvocalypse* ash = add<SetZuvocalypse>();
  // No frame has run yet, so the field was already filled from the setting when the component was
  // added. The template can still be set in time for the first frame.
  EXPECT_TRUE(ash->zuvocalypse);
  ash->ashParticles = engine.scenes().loadTemplate("ash");
  ash->ashParticlesOffset = {5, 0, 5};
  frame();
  GameObject* falling = engine.find("Ash(Clone)");
  ASSERT_NE(falling, nullptr);
  EXPECT_EQ(falling->transform().position(), (Vec3{5, 20, 5}));
  ash->zuvocalypse = false;
  // Here the data flows the other way: `SetMode` writes the field back to the setting.
  ash->SetMode();
  EXPECT_EQ(settings().getInt("Zuvocalypse"), 0);
}

TEST_F(Zuvocalypse, TheTitlesMeteorsClearThemselvesAwayAndStopWithTheMode) {
  mode(true);
  enterScene("title");
  MeteorMenuSpawner* s = add<MeteorMenuSpawner>("MeteorMenuSpawner");
  s->meteor = engine.scenes().loadTemplate("menu_meteor");
  ASSERT_TRUE(s->meteor);
  auto live = [&] {
    int n = 0;
    engine.forEachWithTag("Untagged", [&](GameObject& o) {
      n += o.name() == "MenuMeteor(Clone)";
      return true;
    });
    return n;
  };
  seconds(60);
  // The lower bound shows that meteors are still being launched after a minute, the upper one that
  // old ones are removed.
  EXPECT_GE(live(), 8);
  EXPECT_LE(live(), 11) << "each lives 10 s: a minute of menu leaves no more than ten";
  mode(false);
  // One second more than a meteor's life, so even one launched just before the switch has gone.
  seconds(11);
  EXPECT_EQ(live(), 0) << "read every tick";
}

}  // namespace
}  // namespace zuvo::test
