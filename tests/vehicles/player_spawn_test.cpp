// The stage's spawn point creates the chosen vehicle, and the selection a
// round starts with.
#include "vehicles/player_spawn.h"

#include <filesystem>
#include <fstream>

#include "cameras/follower.h"
#include "driving_test_support.h"
#include "platform/math/mathf.h"
#include "vehicles/push_cs.h"
#include "vehicles/speeding_value.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo::test {
namespace {

// Three of the four stage names load the same "driving_spawn" scene, so any difference between
// mall, beach and hockey in these tests comes from the stage's name and not from what stands in
// it.
class Spawning : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"open", "driving_flat"}, {"mall", "driving_spawn"}, {"beach", "driving_spawn"}, {"hockey", "driving_spawn"}});
  }
  // Looks the spawn point up afresh on each call, because entering another stage brings another
  // one. It needs a stage with a PlayerSpawn to be entered first, as the lookup is not checked;
  // the result is null when no vehicle could be made.
  GameObject* spawned() const { return engine.findObjectOfType<PlayerSpawn>()->spawned.get(); }
};

TEST_F(Spawning, TheChosenVehicleAppearsOnTheSpotAndBecomesThePlayerAndTheCamerasTarget) {
  // Template and selection are set before enterStage, since the vehicle is already there when that
  // call returns.
  gm->playerPrefab = engine.scenes().loadTemplate("vehicle_muscle");
  settings().setInt("PlayerCar", 1);
  enterStage("mall");
  GameObject* car = spawned();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "PELAAJA_MUSCLE(Clone)");
  EXPECT_EQ(engine.findObjectOfType<PlayerSpawn>()->selected, 1);
  const Vec3 at = car->transform().position();
  EXPECT_FLOAT_EQ(at.x, 5);
  EXPECT_FLOAT_EQ(at.y, 0.5f);
  EXPECT_FLOAT_EQ(at.z, 7);
  // DeltaAngle compares headings across the wrap, so 90 and -270 degrees count as equal.
  EXPECT_NEAR(DeltaAngle(90, car->transform().eulerAngles().y), 0, 1e-3f);
  EXPECT_EQ(gm->player.get(), car);
  EXPECT_EQ(engine.find("mainCamRoot")->getComponent<Follower>()->target.get(), car);
  EXPECT_EQ(car->getComponent<SpeedingValue>(), nullptr);
  EXPECT_EQ(car->getComponent<PushCS>(), nullptr);
}

TEST_F(Spawning, TheBeachMeasuresThePlayersSpeedAndTheRinkGivesItAPusher) {
  gm->playerPrefab = engine.scenes().loadTemplate("vehicle_car");
  enterStage("beach");
  SpeedingValue* meter = spawned()->getComponent<SpeedingValue>();
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(spawned()->getComponent<PushCS>(), nullptr);
  frame(360);
  // Heading +x at about 22.6 m/s; the meter reads twice the speed.
  EXPECT_NEAR(meter->nopeus, 2 * 2 * 11.3f, 1.5f);
  // The chosen template carries over to the next stage. The meter pointer belongs to the beach's
  // vehicle, so the checks below go through spawned() again.
  enterStage("hockey");
  EXPECT_NE(spawned()->getComponent<PushCS>(), nullptr);
  EXPECT_EQ(spawned()->getComponent<SpeedingValue>(), nullptr);
}

TEST_F(Spawning, WithoutAChosenTemplateTheStoredSelectionIsSpawnedAndCarStandsInForVehiclesWithoutOne) {
  // A stored selection is a pair: the set and the index within it. {1, 0} is BUBBLE, while index 0
  // of set 0 is CAR.
  struct Case {
    int set, index;
    const char* expected;
    const char* logged;
  };
  const Case cases[] = {
      {0, 5, "PELAAJA_SEDAN(Clone)", "spawning the stored selection 'SEDAN'"},
      {1, 0, "PELAAJA_BUBBLE(Clone)", "spawning the stored selection 'BUBBLE'"},
      {0, 8, "PELAAJA_DUMMY(Clone)", "spawning the stored selection 'DUMMY'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new capture for each case, so a line logged by an earlier one cannot satisfy the check.
    LogCapture log;
    // Without a template the spawn point has to fall back on the stored pair set below.
    gm->playerPrefab = nullptr;
    gm->lastSelectedCarSet = c.set;
    gm->lastSelectedCar = c.index;
    enterStage("mall");
    ASSERT_NE(spawned(), nullptr);
    EXPECT_EQ(spawned()->name(), c.expected);
    EXPECT_TRUE(log.contains(c.logged));
  }
}

TEST_F(Spawning, AVehicleWithoutATemplateIsDrivenWithTheCar) {
  // Only the CAR's template (and the figure it seats) in the folder.
  TempFolder some("some-vehicles");
  for (const char* name : {"vehicle_car", "seated_driver", "ragdoll", "figure_standing"})
    std::filesystem::copy_file(std::string(ZUVO_ASSET_DIR "/templates/") + name + ".json", some.file(std::string(name) + ".json"));
  engine.scenes().setTemplateFolder(some.path());
  gm->playerPrefab = nullptr;
  gm->lastSelectedCarSet = 0;
  // Index 5 of set 0 is SEDAN, whose template is not among the four files copied above.
  gm->lastSelectedCar = 5;
  LogCapture log;
  enterStage("mall");
  ASSERT_NE(spawned(), nullptr);
  EXPECT_EQ(spawned()->name(), "PELAAJA_CAR(Clone)");
  EXPECT_TRUE(log.contains("no vehicle template for 'SEDAN'; driving the CAR instead"));
  // The folder is a setting of the scene loader, so it is pointed back at the shipped templates
  // once the check is done.
  engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
}

TEST_F(Spawning, ARoundWhoseVehicleCouldNotBeSpawnedDoesNotCountAndPaysNothing) {
  // Vehicle templates that cannot be read: no vehicle at all.
  TempFolder broken("broken-vehicles");
  // The JSON breaks off after "components", so the files exist but do not parse. That differs from
  // the test above, where the file is absent and the CAR steps in; here the CAR is unreadable too.
  for (const char* name : {"vehicle_car", "vehicle_muscle"})
    std::ofstream(broken.file(std::string(name) + ".json")) << R"({"objects": [{"id": 1, "components": )";
  engine.scenes().setTemplateFolder(broken.path());
  gm->playerPrefab = nullptr;
  gm->lastSelectedCarSet = 0;
  gm->lastSelectedCar = 0;
  // A known balance before the round, so that a payment of any size would show at the end.
  settings().setInt("totalMoney", 100);
  LogCapture log;
  enterStage("mall");
  EXPECT_EQ(spawned(), nullptr);
  EXPECT_TRUE(gm->roundWithoutPlayer());
  seconds(1);
  endRoundAt(90);
  EXPECT_TRUE(gm->gameOver);
  EXPECT_TRUE(log.contains("the round on 'mall' had no player's vehicle; it does not count and pays nothing"));
  EXPECT_EQ(settings().getInt("plusMoney"), 0);
  EXPECT_EQ(settings().getInt("totalMoney"), 100);
  EXPECT_FALSE(settings().hasKey("mall_time"));
  EXPECT_EQ(roundsEnded, 0) << "no round is reported";
  EXPECT_TRUE(services->calls.empty()) << "no score or achievement goes out";

  // The next load of the stage with a vehicle counts again.
  engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  // The same stage with the same selection: only the template folder has changed, which shows that
  // the mark of a round without a player does not stick to the game manager.
  enterStage("mall");
  ASSERT_NE(spawned(), nullptr);
  EXPECT_FALSE(gm->roundWithoutPlayer());
  endRoundAt(90);
  // The same end time of 90 that paid nothing above now raises the balance over 100.
  EXPECT_GT(settings().getInt("totalMoney"), 100);
  EXPECT_EQ(roundsEnded, 1);
}

TEST_F(Spawning, TheSelectionIsMadeAsTheVehicleScreenMakesIt) {
  // The name is what the caller passes, the key is what gets stored: lower case and underscores
  // are accepted, so "ice_cleaner" ends up as "ICE CLEANER".
  struct Case {
    const char* name;
    const char* key;
    int set, index;
    const char* templateRoot;
  };
  const Case cases[] = {
      {"CAR", "CAR", 0, 0, "CAR"},
      {"ice_cleaner", "ICE CLEANER", 0, 23, "ICE CLEANER"},
      {"Big Rig", "BIG RIG", 0, 27, "BIG RIG"},
      {"BUBBLE", "BUBBLE", 1, 0, "BUBBLE"},
      {"TRIKE", "TRIKE", 2, 2, "TRIKE"},
      {"DUMMY", "DUMMY", 0, 8, "DUMMY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(applyVehicleSelection(*gm, c.name));
    EXPECT_EQ(gm->lastSelectedCarSet, c.set);
    EXPECT_EQ(gm->lastSelectedCar, c.index);
    // The setting holds the index alone. CAR and BUBBLE both write 0 here, and only
    // lastSelectedCarSet tells them apart.
    EXPECT_EQ(settings().getInt("PlayerCar"), c.index);
    EXPECT_EQ(settings().getString("CurrentSelection"), c.key);
    EXPECT_EQ(gm->getCarName(c.set, c.index), c.key);
    ASSERT_TRUE(gm->playerPrefab);
    EXPECT_EQ(gm->playerPrefab->name(), c.templateRoot);
  }
  LogCapture log;
  // An unknown name is refused with false and a log line.
  EXPECT_FALSE(applyVehicleSelection(*gm, "HOVERCRAFT"));
  EXPECT_TRUE(log.contains("'HOVERCRAFT' is no vehicle"));
}

}  // namespace
}  // namespace zuvo::test
