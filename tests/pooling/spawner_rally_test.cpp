// The rally spawner and its spawn points: the police share by round time,
// ready points preferred, cool-downs, the live-enemy limit and scenes that
// leave a list empty.
#include <vector>

#include "pooling/current_visibility.h"
#include "pooling/obstacle_spawnpoint.h"
#include "pooling/spawner_rally_cs.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// The police share is checked first as a plain function of time, then through a live spawner in a
// bare scene with a started round. Spawners are built inactive, given their lists, points and
// delay, and then activated, after which simulated time or direct calls make them spawn. Results
// are read from the spawner's own counter and from the names of the copies in the scene. Round
// state, such as the start time and the enemy count, is changed directly to reach late or crowded
// moments without waiting for them.
TEST(SpawnerRallyShare, PoliceShareRisesWithTheRoundTime) {
  struct Case { float t, share; };
  // The share moves in steps, not along a slope: 50 and 60 both give 0.45. A boundary belongs to
  // the step below it, so exactly 10 still gives 0 while 10.5 gives 0.15.
  for (const Case c : {Case{0, 0}, Case{10, 0}, Case{10.5f, 0.15f}, Case{25, 0.25f}, Case{35, 0.35f}, Case{50, 0.45f},
                       Case{60, 0.45f}, Case{65, 0.65f}, Case{90, 0.85f}, Case{100.1f, 0.95f}, Case{500, 0.95f}}) {
    EXPECT_FLOAT_EQ(SpawnerRallyCS::copsPercentAt(c.t), c.share) << c.t;
  }
}

// The managers are made before the stage is entered and the round started, and the tests then
// adjust the round through gm. The two source objects are created last, in the scene where they
// are copied.
class RallySpawning : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "rallycross"});
    makeManagers();
    enterScene("rallycross");
    startRound();
    traffic = templateNamed("Traffic");
    police = templateNamed("Police");
  }
  GameObject* templateNamed(const std::string& name) {
    return engine.createObject(name);  // a plain object: its copies are what the spawner made
  }
  ObstacleSpawnpoint* point(Vec3 at) {
    GameObject* o = engine.createObject("Spawnpoint");
    o->transform().setPosition(at);
    o->addComponent<CurrentVisibility>();
    return o->addComponent<ObstacleSpawnpoint>();
  }
  SpawnerRallyCS* spawner(std::vector<ObjectRef> vihu, std::vector<ObjectRef> cops, std::vector<ObstacleSpawnpoint*> points,
                          float delay = 3) {
    GameObject* o = engine.createObject("Spawner");
    // The object stays inactive until the delay, both lists and the points are filled in, so the
    // spawner never wakes with half of its set-up.
    o->setActive(false);
    SpawnerRallyCS* s = o->addComponent<SpawnerRallyCS>();
    s->delay = delay;
    s->vihuRandom = std::move(vihu);
    s->cops = std::move(cops);
    for (ObstacleSpawnpoint* p : points) s->spawnPoints.emplace_back(p);
    o->setActive(true);
    return s;
  }
  int count(const std::string& name) {
    int n = 0;
    // Matching the full clone name leaves out the source object, which carries the bare name.
    for (GameObject* o : engine.findGameObjectsWithTag("Untagged")) n += o->name() == name + "(Clone)";
    return n;
  }
  GameObject* traffic = nullptr;
  GameObject* police = nullptr;
};

TEST_F(RallySpawning, SpawnsEveryDelayAtReadyPointsAndCoolsThemDown) {
  ObstacleSpawnpoint* seen = point({0, 0, 0});
  ObstacleSpawnpoint* free = point({50, 0, 0});
  // Visibility is set by hand, so the test needs no camera to make this point unready.
  seen->getComponent<CurrentVisibility>()->isVisible = true;
  SpawnerRallyCS* s = spawner({traffic->ref()}, {police->ref()}, {seen, free}, 5);
  frame();
  EXPECT_FALSE(seen->isReady) << "a point a camera sees is not ready";
  EXPECT_TRUE(free->isReady);
  seconds(0.3f);
  EXPECT_EQ(s->spawned, 1) << "the first spawn comes after 0.2 s";
  EXPECT_EQ(count("Traffic"), 1) << "no police before 10 s";
  EXPECT_TRUE(free->coolingDown);
  GameObject* first = engine.find("Traffic(Clone)");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().position(), (Vec3{50, 0.5f, 0})) << "at the ready point, raised by heightOffset";
  // About 3.6 s have now passed. The point was taken at about 0.2 s and cools for 3.5 s, so it is
  // busy until about 3.7 s; the next step crosses that moment.
  seconds(3.3f);
  EXPECT_TRUE(free->coolingDown);
  EXPECT_EQ(s->spawned, 1) << "every `delay` seconds";
  seconds(0.3f);
  EXPECT_FALSE(free->coolingDown) << "3.5 s of cooling ended";
  EXPECT_TRUE(free->isReady);
  // With a delay of 5 the second spawn is due at about 5.2 s, and this step ends at about 5.4 s.
  seconds(1.5f);
  EXPECT_EQ(s->spawned, 2);
  EXPECT_EQ(count("Traffic"), 2);
}

TEST_F(RallySpawning, AllPointsBusyStillSpawnsAtTheLastPickUnlessEnemiesAreAtTheLimit) {
  ObstacleSpawnpoint* only = point({0, 0, 0});
  // The only point is made busy before the spawner exists, so the first spawn has no ready point
  // to choose.
  only->Taken();
  SpawnerRallyCS* s = spawner({traffic->ref()}, {}, {only});
  seconds(0.3f);
  EXPECT_EQ(s->spawned, 1);
  gm->currentEnemies = 8;
  // Spawns would fall due at about 3.2 s and 6.2 s, and both must be refused. By the second one
  // the point has finished cooling, so only the enemy limit can be holding it back.
  seconds(6);
  EXPECT_EQ(s->spawned, 1) << "eight live enemies are the limit";
}

TEST_F(RallySpawning, LateInTheRoundMostSpawnsArePolice) {
  std::vector<ObstacleSpawnpoint*> points;
  for (int i = 0; i < 8; ++i) points.push_back(point({i * 20.0f, 0, 0}));
  // The delay of 1000 s keeps the timer from adding more than its first spawn, so nearly the whole
  // sample comes from the direct calls below.
  SpawnerRallyCS* s = spawner({traffic->ref()}, {police->ref()}, points, 1000);
  // The start time is in microseconds, and moving it back ages the round without running any
  // frames. The frame that follows lets the spawner work out its share again.
  gm->gameStartedAtUs -= 65'000'000;  // 65 s into the round
  frame();
  ASSERT_FLOAT_EQ(s->copsPercent, 0.65f);
  for (int i = 0; i < 300; ++i) s->SpawnRandom();
  const int cops = count("Police"), others = count("Traffic");
  // A minimum sample keeps the ratio meaningful: with 100 draws at 0.65 the standard deviation is
  // about 0.05, well inside the tolerance of 0.12.
  ASSERT_GT(cops + others, 100);
  EXPECT_NEAR(static_cast<float>(cops) / static_cast<float>(cops + others), 0.65f, 0.12f);
}

TEST_F(RallySpawning, EmptyListsAndNoPointsSpawnNothingOrTheOtherList) {
  struct Case { bool withVihu, withCops, withPoints; const char* spawnedName; };
  // The round has only just begun, so the police share is 0. The first case still expects a police
  // car, because an empty traffic list hands the spawn to the other list.
  for (const Case c : {Case{false, true, true, "Police"}, Case{true, false, true, "Traffic"}, Case{false, false, true, ""},
                       Case{true, true, false, ""}}) {
    SCOPED_TRACE(testing::Message() << c.withVihu << c.withCops << c.withPoints);
    enterScene("rallycross");
    startRound();
    std::vector<ObstacleSpawnpoint*> points;
    if (c.withPoints) points.push_back(point({0, 0, 0}));
    GameObject* t = templateNamed("Traffic");
    GameObject* p = templateNamed("Police");
    SpawnerRallyCS* s = spawner(c.withVihu ? std::vector<ObjectRef>{t->ref()} : std::vector<ObjectRef>{},
                                c.withCops ? std::vector<ObjectRef>{p->ref()} : std::vector<ObjectRef>{}, points);
    seconds(0.3f);
    if (*c.spawnedName) {
      EXPECT_EQ(s->spawned, 1);
      EXPECT_EQ(count(c.spawnedName), 1);
    } else {
      EXPECT_EQ(s->spawned, 0);
    }
  }
}

}  // namespace
}  // namespace zuvo::test
