// The actors that cross other stages: the train rebuilt with random wagons
// between hidden waits, the big plane rolling and waiting in sight, the
// stolen plane's propeller and the straight-line flyer.
#include <algorithm>
#include <cmath>
#include <set>

#include "actors/airplane_fly.h"
#include "actors/big_plane_ctrl.h"
#include "actors/flying_creature.h"
#include "actors/train_ctrl.h"
#include "platform/math/quaternion.h"
#include "platform/render/renderer_component.h"
#include "vehicles/moon_buggy_test_support.h"

namespace zuvo::test {
namespace {

// Runs crossing actors on the moon stage and checks their cycle of waiting, moving and returning
// to the start. Templates are copied inactive, given short delays and distances, and only then
// woken, so that their start-up code sees the test's values. From there the tests step frames,
// watch the hold flag change and compare velocity, position and visible renderers on either side
// of it.
class CrossingActors : public MoonBuggyTest {
 protected:
  void SetUp() override {
    MoonBuggyTest::SetUp();
    enterStage("moon");
  }
  // An inactive copy of a shipped template, to be set up before it wakes.
  GameObject* dormant(const std::string& name, Vec3 at) {
    GameObject* source = engine.scenes().loadTemplate(name);
    EXPECT_NE(source, nullptr) << name;
    InstantiateOptions options;
    options.position = at;
    options.startInactive = true;
    return engine.instantiate(*source, options);
  }
  // Counts enabled renderers, including those on inactive children. The total is reset here, so
  // callers can reuse one variable between calls.
  static int renderersShown(GameObject& root, int& total) {
    int shown = 0;
    total = 0;
    for (Renderer* r : root.getComponentsInChildren<Renderer>(true)) {
      ++total;
      shown += r->enabled();
    }
    return shown;
  }
};

TEST_F(CrossingActors, ATrainHasAWagonCountFromItsRangeAndNoneWithoutWagonTemplates) {
  struct Case {
    const char* what;
    int min, max;
    bool templates;
    int lowest, highest;
  };
  // The maximum is exclusive: 0 to 6 gives 0 to 5 wagons. When the maximum is not above the
  // minimum, the minimum is used.
  const Case cases[] = {
      {"the default range: up to five", 0, 6, true, 0, 5},
      {"an empty range gives the minimum", 4, 4, true, 4, 4},
      {"a reversed range gives the minimum", 5, 2, true, 5, 5},
      {"no wagon templates: the locomotive alone", 2, 6, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    GameObject* train = dormant("train", {0, 0, 0});
    TrainCtrl* ctrl = train->getComponent<TrainCtrl>();
    ctrl->pituusMin = c.min;
    ctrl->pituusMax = c.max;
    if (!c.templates) ctrl->vaunut.clear();
    train->setActive(true);
    frame();
    std::set<int> seen;
    // With an even draw from six counts, the chance that 120 builds miss either the lowest or the
    // highest is below one in a billion.
    for (int i = 0; i < 120; ++i) {
      // BuildTrain is called directly here, so the last set of wagons is removed first to keep 120
      // builds from piling up.
      for (const ObjectRef& w : ctrl->vaunujarjestys) engine.destroy(w.get());
      ctrl->BuildTrain();
      seen.insert(ctrl->pituus);
      EXPECT_EQ(static_cast<int>(ctrl->vaunujarjestys.size()), ctrl->pituus);
    }
    // The set is ordered, so its first and last entries are the smallest and largest counts seen.
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
    if (!c.templates) {
      EXPECT_TRUE(log.contains("no wagon templates"));
    }
    engine.destroy(train);
    frame();
  }
}

TEST_F(CrossingActors, ATrainWaitsHiddenThenCrossesShownWithItsNewWagonsAgainAndAgain) {
  GameObject* train = dormant("train", {0, 0, 0});
  TrainCtrl* ctrl = train->getComponent<TrainCtrl>();
  ctrl->pituusMin = 2;
  ctrl->delay = 0.5f;
  ctrl->delayRandomFeed = 0.2f;
  ctrl->maxDist = 40;
  train->setActive(true);
  frame();
  int total = 0;
  EXPECT_TRUE(ctrl->hold);
  EXPECT_EQ(renderersShown(*train, total), 0) << "hidden off-stage";
  // A copy, since the train's own list is refilled by the rebuild. The copied references later
  // show that the old wagons were destroyed.
  std::vector<ObjectRef> firstWagons = ctrl->vaunujarjestys;

  for (int crossing = 0; crossing < 2; ++crossing) {
    SCOPED_TRACE(crossing);
    int waited = 0;
    while (ctrl->hold && waited < 60) {
      frame();
      ++waited;
    }
    ASSERT_FALSE(ctrl->hold);
    EXPECT_GE(waited, 17);  // at least 0.3 s
    EXPECT_GE(ctrl->moveSpeed, 1600);
    EXPECT_LT(ctrl->moveSpeed, 4000);
    frame();
    EXPECT_EQ(renderersShown(*train, total), total) << "every renderer of the new train shows";
    // At least one renderer for the locomotive and one for each wagon.
    EXPECT_GE(total, 1 + ctrl->pituus);
    const Vec3 v = ctrl->rb->velocity();
    // A moveSpeed of 2400 gives 2400 / 60 = 40 units a second.
    EXPECT_NEAR(v.x, ctrl->moveSpeed / 60, 0.5f) << "right x frame time x moveSpeed";
    EXPECT_NEAR(v.z, 0, 1e-3f);
    if (crossing == 0) {
      for (const ObjectRef& old : firstWagons) EXPECT_FALSE(old) << "the old wagons are gone";
    }
    int rolled = 0;
    // The slowest train does 1600 / 60, about 26.7 units a second, and needs 1.5 s or 90 frames
    // for 40 units. The limit of 120 therefore covers every speed in the range.
    while (!ctrl->hold && rolled < 120) {
      frame();
      ++rolled;
    }
    ASSERT_TRUE(ctrl->hold) << "it went off-stage past maxDist";
    EXPECT_NEAR(train->transform().position().x, 0, 1e-3f) << "back at its start";
    EXPECT_EQ(renderersShown(*train, total), 0);
  }
}

TEST_F(CrossingActors, TheBigPlaneRollsForwardThenWaitsInSightAtItsStart) {
  GameObject* jet = dormant("jumbo_jet", {0, 0, -50});
  BigPlaneCtrl* plane = jet->getComponent<BigPlaneCtrl>();
  plane->maxDist = 100;
  plane->delay = 0.5f;
  plane->delayRandomFeed = 0.5f;
  jet->setActive(true);
  frame();
  EXPECT_TRUE(plane->hold);
  seconds(1.1f);
  ASSERT_FALSE(plane->hold);
  frame();
  EXPECT_NEAR(plane->rb->velocity().z, 99, 0.5f);
  int rolled = 0;
  while (!plane->hold && rolled < 120) {
    frame();
    ++rolled;
  }
  ASSERT_TRUE(plane->hold);
  // The full roll takes about 61 frames. The bound of 50 leaves room for frames already rolled
  // before the count began.
  EXPECT_GT(rolled, 50) << "100 m at 99 m/s";
  EXPECT_NEAR(jet->transform().position().z, -50, 1e-3f);
  int total = 0;
  EXPECT_EQ(renderersShown(*jet, total), total) << "it stays in sight while it waits";
}

TEST_F(CrossingActors, APropellerSpinsOnlyOnceItsPlaneIsTaken) {
  GameObject* plane = engine.createObject("Plane");
  GameObject* propeller = engine.createObject("propelli");
  propeller->transform().setParent(&plane->transform());
  AirplaneFlyCS* fly = plane->addComponent<AirplaneFlyCS>();
  fly->propelli = propeller;
  seconds(0.5f);
  EXPECT_LT(Angle(propeller->transform().localRotation(), Quat::identity()), 1e-3f);
  plane->sendMessage("Achieve");
  seconds(0.25f);
  // A quarter of a second at 300 degrees a second is 75 degrees.
  EXPECT_NEAR(Angle(propeller->transform().localRotation(), Quat::identity()), 75, 2) << "300 degrees a second";
  // Turning about z keeps the rotated up vector in the xy plane. A 75 degree turn about x would
  // instead give it a z of about 0.97.
  const Vec3 axis = propeller->transform().localRotation() * Vec3{0, 1, 0};
  EXPECT_NEAR(axis.z, 0, 1e-3f) << "about its own forward axis";
  gm->gameOver = true;
  const Quat stopped = propeller->transform().localRotation();
  seconds(0.25f);
  EXPECT_LT(Angle(propeller->transform().localRotation(), stopped), 1e-3f) << "still once the round is over";
}

TEST_F(CrossingActors, AFlyerGoesStraightAndStartsOverPastZ130) {
  GameObject* pelican = dormant("pelican", {3, 6, 110});
  pelican->setActive(true);
  seconds(0.5f);
  // At 17 units a second, half a second takes it from 110 to 118.5.
  EXPECT_NEAR(pelican->transform().position().z, 110 + 17 * 0.5f, 0.6f);
  EXPECT_NEAR(pelican->transform().position().x, 3, 1e-3f);
  // After 1.5 s in all it would be at 135.5 without the restart. It passes 130 after about 1.2 s,
  // so by now it is a few units beyond 110 again.
  seconds(1);
  EXPECT_LT(pelican->transform().position().z, 130) << "back to where it started";
  EXPECT_GE(pelican->transform().position().z, 110);
}

}  // namespace
}  // namespace zuvo::test
