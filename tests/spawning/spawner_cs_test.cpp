// The timed spawners: the pursuer spawner keeps its own pursuers under its
// cap and replaces wrecks from its spawn points in turn, only in the game
// phase; the plain spawner creates at every tick; both survive scenes that
// leave their templates or points unset.
#include <string>
#include <vector>

#include "actors/car_ai_navmesh_pool.h"
#include "actors/pursuit_test_support.h"
#include "pooling/pooling_test_support.h"
#include "spawning/spawner.h"
#include "spawning/spawner_cs.h"

namespace zuvo::test {
namespace {

// Pursuers spawned here are real police cars on a baked floor, so they drive off as soon as they
// appear. The tests therefore check their places soon after a tick, or with some slack.
class PursuerSpawning : public PursuitTest {
 protected:
  GameObject* point(Vec3 at) {
    GameObject* o = engine.createObject("Spawnpoint");
    o->transform().setPosition(at);
    return o;
  }
  // The object stays inactive while its component is added and filled in, so the spawner first
  // wakes with its template, delay, cap and points in place. Its ticks then come at 0.2 s and
  // every `delay` after that.
  SpawnerCS* spawner(int cap, std::vector<GameObject*> points, float delay = 1) {
    GameObject* o = engine.createObject("Spawner");
    o->setActive(false);
    SpawnerCS* s = o->addComponent<SpawnerCS>();
    s->vihu = engine.scenes().loadTemplate("police_car");
    s->delay = delay;
    s->maxEnemies = cap;
    for (GameObject* p : points) s->spawnPoints.emplace_back(p);
    o->setActive(true);
    return s;
  }
  std::vector<GameObject*> cars() {
    std::vector<GameObject*> out;
    engine.forEachWithTag("Enemy", [&](GameObject& o) {
      // The clone suffix keeps out cars that carry the Enemy tag but did not come from the
      // template.
      if (o.name() == "POLICE_CAR(Clone)") out.push_back(&o);
      return true;
    });
    return out;
  }
};

TEST_F(PursuerSpawning, KeepsItsOwnPursuersUnderItsCapAndReplacesWrecksInTurn) {
  bakeFloor(160);
  target({0, 0, 70});
  GameObject* a = point({-60, 0, -60});
  GameObject* b = point({60, 0, -60});
  GameObject* c = point({0, 0, -70});
  SpawnerCS* s = spawner(2, {a, b, c});
  // The shared count is far over this spawner's cap of 2, so a spawner that compared it with the
  // cap would never create anything.
  gm->currentEnemies = 40;  // pursuers of other spawners and the scene: not this one's
  // With a delay of 1 the ticks fall at 0.2, 1.2, 2.2 s and so on. Stopping at 0.3 s catches
  // exactly one of them.
  seconds(0.3f);
  ASSERT_EQ(cars().size(), 1u) << "the first spawn comes after 0.2 s, whatever else is on the road";
  EXPECT_FLOAT_EQ(cars()[0]->transform().position().x, -60);
  EXPECT_FALSE(cars()[0]->getComponent<CarAINavmeshPool>()->respawn) << "one life";
  seconds(1);
  EXPECT_EQ(cars().size(), 2u);
  // This runs to 4.3 s, so the ticks at 2.2, 3.2 and 4.2 s all find the cap reached.
  seconds(3);
  EXPECT_EQ(cars().size(), 2u) << "two of its own are the cap";
  EXPECT_EQ(s->liveCount(), 2);

  GameObject* wrecked = cars()[0];
  wrecked->getComponent<CarAINavmeshPool>()->Kill(0);
  // The reference turns false once the car is destroyed, while the raw pointer would dangle. It
  // has to be taken before time moves on.
  ObjectRef gone(wrecked);
  // A wait of 1.1 s is longer than one delay, so it holds a tick wherever it starts; here that is
  // the one at 5.2 s.
  seconds(1.1f);
  EXPECT_FALSE(gone) << "a wrecked one of its own leaves the stage";
  const std::vector<GameObject*> now = cars();
  ASSERT_EQ(now.size(), 2u) << "and a new one takes its place";
  bool atThird = false;
  // The new car may already have driven a little, hence the 8 m of slack around (0, 0, -70). The
  // other two points lie 60 m off in x and cannot be mistaken for it.
  for (GameObject* car : now) atThird |= std::abs(car->transform().position().z + 70) < 8 && std::abs(car->transform().position().x) < 8;
  EXPECT_TRUE(atThird) << "at the next spawn point in turn";
}

TEST_F(PursuerSpawning, SpawnsOnlyInTheGamePhaseAndLogsEveryTick) {
  DebugLogCapture log;
  // A cap of 8 is out of reach in three ticks, so only the ended round can explain an empty road.
  spawner(8, {point({0, 0, 0})}, 2);
  gm->GameOver();
  seconds(4.5f);
  EXPECT_TRUE(cars().empty()) << "nothing once the round is over";
  int ticks = 0, cancelled = 0;
  for (const std::string& line : log.lines) {
    // `rfind` with position 0 is a starts-with test. A line beginning "Cancel Spawn.. " also
    // contains "Spawn.. ", but further in, so it is not counted as a tick.
    ticks += line.rfind("Spawn.. ", 0) == 0;
    cancelled += line.rfind("Cancel Spawn.. ", 0) == 0;
  }
  EXPECT_EQ(ticks, 3) << "at 0.2, 2.2 and 4.2 s";
  EXPECT_EQ(cancelled, 3);
}

class SpawnerGuards : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    makeManagers();
    enterScene("mall");
    startRound();
    source = engine.createObject("Thing");  // a plain object: its copies are what a spawner made
  }
  GameObject* point(Vec3 at) {
    GameObject* o = engine.createObject("Spawnpoint");
    o->transform().setPosition(at);
    return o;
  }
  // Counts the copies that still exist. The template itself is named "Thing" without the suffix
  // and stays out of the count.
  int copies() {
    int n = 0;
    engine.forEachWithTag("Untagged", [&](GameObject& o) {
      n += o.name() == "Thing(Clone)";
      return true;
    });
    return n;
  }
  GameObject* source = nullptr;
};

TEST_F(SpawnerGuards, UnsetTemplatesAndPointsSpawnNothingAndMissingPointsAreSkipped) {
  struct Case {
    const char* what;
    bool withTemplate;
    int points;       // how many spawn points
    int removed;      // the index of a point destroyed before the first tick, or -1
    int expected;     // copies after four ticks
  };
  // Four ticks fit into 3.3 s: 0.2, 1.2, 2.2 and 3.2. With three points and the middle one gone
  // they choose 0, 1, 2, 0, and the tick that lands on 1 is lost rather than passed on, which
  // leaves 3 copies.
  for (const Case c : {Case{"no points", true, 0, -1, 0}, Case{"no template", false, 2, -1, 0},
                       Case{"a point gone", true, 3, 1, 3}, Case{"all there", true, 2, -1, 4}}) {
    for (bool plain : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (plain ? ", plain spawner" : ", pursuer spawner"));
      std::vector<ObjectRef> points;
      for (int i = 0; i < c.points; ++i) points.emplace_back(point({i * 10.0f, 0, 0}));
      // Only the object goes; its reference stays in the list, so the spawner still gets three
      // entries with a dead one in the middle.
      if (c.removed >= 0) engine.destroy(points[static_cast<size_t>(c.removed)].get());
      GameObject* o = engine.createObject("Spawner");
      o->setActive(false);
      if (plain) {
        Spawner* s = o->addComponent<Spawner>();
        s->delay = 1;
        s->spawnPoints = points;
        if (c.withTemplate) s->vihu = source;
      } else {
        SpawnerCS* s = o->addComponent<SpawnerCS>();
        s->delay = 1;
        s->spawnPoints = points;
        if (c.withTemplate) s->vihu = source;
      }
      o->setActive(true);
      seconds(3.3f);
      EXPECT_EQ(copies(), c.expected);
      // All eight runs share one engine. The spawner goes first so that it adds nothing more, then
      // its copies and points, and a frame passes before the next run begins to count.
      engine.destroy(o);
      engine.forEachWithTag("Untagged", [&](GameObject& x) {
        if (x.name() == "Thing(Clone)" || x.name() == "Spawnpoint") engine.destroy(&x);
        return true;
      });
      frame();
    }
  }
}

TEST_F(SpawnerGuards, ThePlainSpawnerCyclesItsPointsWhateverTheRound) {
  GameObject* a = point({1, 0, 0});
  GameObject* b = point({2, 0, 0});
  GameObject* o = engine.createObject("Spawner");
  o->setActive(false);
  Spawner* s = o->addComponent<Spawner>();
  s->delay = 0.5f;
  s->vihu = source;
  s->spawnPoints = {ObjectRef(a), ObjectRef(b)};
  o->setActive(true);
  gm->GameOver();
  // The next tick would come at 1.7 s, so the count of three does not hang on exact frame timing.
  seconds(1.3f);
  EXPECT_EQ(s->spawned, 3) << "at 0.2, 0.7 and 1.2 s, round over or not";
  EXPECT_EQ(s->ransu, 1) << "a, b, a: b is next";
}

}  // namespace
}  // namespace zuvo::test
