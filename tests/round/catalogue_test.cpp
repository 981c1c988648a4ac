// The stage and vehicle catalogue: the tables and the look-ups on them.
#include <gtest/gtest.h>

#include <algorithm>

#include "round/round_test_support.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"

namespace zuvo::test {
namespace {

// Pins the stage and vehicle tables to literal values and checks the look-ups that the round
// manager and the store build on them. The first tests read the tables directly, the fixture tests
// go through a GeneralManager whose vehicle sets are built beforehand, and the last ones cover the
// store's product list and the stage selection. Stages and vehicles are addressed by position, so
// a row that moves changes what an index means. Much of the checking is therefore about order,
// about where each list ends and about what an index outside it returns.
TEST(StageCatalogue, RowsCarryTheirPricePageBoundsGravityAndBoard) {
  struct Row {
    const char* key;
    int index, price, page;
    StageBounds bounds;
    float gravity;
    bool lap;
    VehicleSet set;
    const char* board;
  };
  // A selection of rows, not the whole table: index is the position in stageList(), and page is
  // that position plus 2, as with desert at 6 and 8. Moon differs from the other rows in its
  // gravity and in having no vehicle set.
  const Row rows[] = {
      {"mall", 0, 0, 2, {110, -110, -110, 110}, -15, false, VehicleSet::Basic, "leaderboard_mall"},
      {"desert", 6, 59999, 8, {280, -280, -280, 280}, -15, true, VehicleSet::Basic, "leaderboard_desert"},
      {"beach", 9, 90210, 11, {96, -110, -389, 363}, -15, false, VehicleSet::Basic, "leaderboard_beach"},
      {"hockey", 10, 61995, 12, {280, -280, -280, 280}, -15, false, VehicleSet::Basic, "leaderboard_hockey"},
      {"finland", 11, 61217, 13, {200, -100, -160, 160}, -15, false, VehicleSet::Basic, "leaderboard_finland"},
      {"trailerpark", 12, 74999, 14, {100, -100, -100, 100}, -15, false, VehicleSet::Basic, "leaderboard_trailerpark"},
      {"launchsite", 13, 76543, 15, {180, -200, -170, 260}, -15, false, VehicleSet::Basic, "leaderboard_launchsite"},
      {"moon", 14, 69720, 16, {80, -70, -75, 75}, -9.81f, false, VehicleSet::None, "leaderboard_moon"},
      {"forest", 17, 79000, 19, {280, -280, -280, 280}, -15, true, VehicleSet::Rally, "leaderboard_forest"},
      {"aftermath", 18, 61600, 20, {280, -280, -280, 280}, -15, false, VehicleSet::Aftermath, "leaderboard_aftermath"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    // Stops the test on a mismatch, because the next line uses the same index to fetch the row.
    ASSERT_EQ(stageIndexOf(r.key), r.index);
    const StageInfo& s = stageList()[static_cast<size_t>(r.index)];
    EXPECT_EQ(s.price, r.price);
    EXPECT_EQ(s.menuPage, r.page);
    EXPECT_EQ(s.bounds, r.bounds);
    EXPECT_EQ(s.gravityY, r.gravity);
    EXPECT_EQ(s.lapStage, r.lap);
    EXPECT_EQ(s.set, r.set);
    EXPECT_EQ(s.leaderboard, r.board);
  }
  // Title menu pages run 2..20 in index order.
  for (int i = 0; i < kStageCount; ++i) EXPECT_EQ(stageList()[static_cast<size_t>(i)].menuPage, i + 2);
}

TEST(StageCatalogue, HolidayIsOutsideTheListAndSubmitsToNoBoard) {
  // Holiday can be played but has no list index, so code that needs its data must go through
  // findRoundStage. Its menu page 1 lies just before the listed pages 2 to 20.
  EXPECT_FALSE(stageIndexOf("holiday"));
  const StageInfo* h = findRoundStage("holiday");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->menuPage, 1);
  EXPECT_EQ(h->bounds, (StageBounds{80, -75, -65, 90}));
  EXPECT_EQ(leaderboardForScene("holiday"), "");
  // Global is no stage in the list, yet it has a board of its own.
  EXPECT_EQ(leaderboardForScene("global"), "leaderboard_global");
  EXPECT_EQ(leaderboardForScene("title"), "");
  EXPECT_EQ(findRoundStage("sandbox"), nullptr);
  EXPECT_EQ(findRoundStage("Mall"), nullptr) << "stage keys compare exactly";
}

TEST(VehicleCatalogue, EveryKeyMatchesItsCarTypeAndTheTwoOrdersDifferOnlyInTheAftermathSet) {
  for (const VehicleInfo& v : vehicleList()) {
    std::string spelled(v.key);
    // Keys are written with blanks, which an enumerator name cannot contain: "ICE CLEANER" has to
    // match ICE_CLEANER.
    std::replace(spelled.begin(), spelled.end(), ' ', '_');
    EXPECT_EQ(carTypeName(v.type), spelled);
  }
  const std::vector<std::string_view> byType = vehicleKeysInCarTypeOrder();
  // The sets hold 32, 4 and 3 vehicles, so the aftermath set takes positions 36 to 38. By car type
  // TRIKE comes before DUNE, while vehicleList() has DUNE at 37; an index from one order must not
  // be used in the other.
  EXPECT_EQ(byType[37], "TRIKE");
  EXPECT_EQ(byType[38], "DUNE");
  EXPECT_EQ(vehicleList()[37].key, "DUNE");
  EXPECT_EQ(vehicleList()[37].price, 39000);
  EXPECT_EQ(carTypeName(CarType::MOON_BUGGY), "MOON_BUGGY");
}

class CatalogueLookups : public ::testing::Test {
 protected:
  // The look-ups read the sets built here, so this has to run before any of them.
  void SetUp() override { gm.BuildVehicleSets(); }
  GeneralManager gm;
};

TEST_F(CatalogueLookups, VehicleNamesAndPricesBySetAndIndex) {
  struct Case {
    int set, id;
    const char* name;
    int price;
  };
  // Set 0 is basic, 1 is rally and 2 is aftermath. The rows past the set use the first index that
  // is too high, 4, 32 and 3, matching the set sizes; a bad set or index gives "N/A" and a price
  // of 0, not an error.
  const Case cases[] = {
      {0, 0, "CAR", 0},         {1, 0, "BUBBLE", 0},    {2, 0, "WRECK", 0},     // the first of each set is free
      {0, 1, "MUSCLE", 32100},  {0, 31, "LAW", 58700},  {0, 23, "ICE CLEANER", 49700},
      {1, 3, "STREETBIKE", 35000},                                             //
      {2, 1, "DUNE", 39000},    {2, 2, "TRIKE", 49000},                         // the round manager's order
      {1, 4, "N/A", 0},         {0, 32, "N/A", 0},      {2, 3, "N/A", 0},       // past the set
      {3, 0, "N/A", 0},         {-1, 0, "N/A", 0},      {0, -1, "N/A", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + "/" + std::to_string(c.id));
    EXPECT_EQ(gm.getCarName(c.set, c.id), c.name);
    EXPECT_EQ(gm.getCarPrice(c.set, c.id), c.price);
  }
}

TEST_F(CatalogueLookups, SetsFlagSpecialAndFreeVehicles) {
  // The sizes are asserted first because the checks below index into the sets.
  ASSERT_EQ(gm.basicCars.size(), 32u);
  ASSERT_EQ(gm.rallyCars.size(), 4u);
  ASSERT_EQ(gm.aftermathCars.size(), 3u);
  for (size_t k = 0; k < gm.basicCars.size(); ++k) {
    // Exactly positions 8, 12 and 16 of the basic set are special, and position 0 alone is free.
    EXPECT_EQ(gm.basicCars[k].special, k == 8 || k == 12 || k == 16) << gm.basicCars[k].carName;
    EXPECT_EQ(gm.basicCars[k].free, k == 0);
  }
  EXPECT_TRUE(gm.rallyCars[0].free);
  EXPECT_FALSE(gm.rallyCars[1].free);
  EXPECT_TRUE(gm.aftermathCars[0].free);
  EXPECT_TRUE(gm.isSpecialUnlock(0, 12));
  // The same index in another set must not count as special; the rally set ends at 3.
  EXPECT_FALSE(gm.isSpecialUnlock(1, 12));
  EXPECT_FALSE(gm.isSpecialUnlock(0, 9));
  EXPECT_TRUE(gm.isFreeUnlock(2, 0));
  EXPECT_FALSE(gm.isFreeUnlock(0, 1));
}

TEST_F(CatalogueLookups, StageNamesAndTheLeaderboardViewerMap) {
  EXPECT_EQ(gm.getLevelName(0), "mall");
  EXPECT_EQ(gm.getLevelName(18), "aftermath");
  EXPECT_EQ(gm.getLevelName(19), "N/A");
  EXPECT_EQ(gm.getLevelName(-1), "N/A");
  // The viewer has a narrower map than the catalogue: from stage 11 on, the tested stages get the
  // global board, although finland at 11 has leaderboard_finland in its row. Indices outside the
  // list get the global board too.
  const std::pair<int, const char*> boards[] = {
      {0, "leaderboard_mall"}, {10, "leaderboard_hockey"}, {11, "leaderboard_global"},
      {18, "leaderboard_global"}, {-1, "leaderboard_global"}, {19, "leaderboard_global"}};
  for (auto [stage, board] : boards) {
    gm.lastSelectedStage = stage;
    EXPECT_EQ(gm.getLeaderboardID(), board) << stage;
  }
}

TEST(StoreCatalogue, ListsFollowTheCarTypeOrderWithGlobalBetween) {
  DataManager store;
  // 19 stages, then global, then 39 vehicles make 59 names, so vehicle n sits at 20 + n.
  ASSERT_EQ(store.productNames.size(), 59u);
  EXPECT_EQ(store.productNames[18], "aftermath");
  EXPECT_EQ(store.productNames[19], "global");
  EXPECT_EQ(store.productNames[20], "CAR");
  EXPECT_EQ(store.productNames[58], "DUNE");
  // One less than the number of names: it equals the index of the last entry, DUNE at 58.
  EXPECT_EQ(store.productCount(), 58);
  EXPECT_EQ(store.getCarName(37), "TRIKE");
  EXPECT_EQ(store.getCarName(38), "DUNE");
  // Vehicle 39 would be name 59, just past the end.
  EXPECT_EQ(store.getCarName(39), "N/A");
  EXPECT_EQ(store.getCarName(-1), "N/A");
  EXPECT_EQ(store.getLevelName(14), "moon");
  // Name 19 is global, which is no stage, so the stage look-up refuses it.
  EXPECT_EQ(store.getLevelName(19), "N/A");
}

using StageSelection = RoundTest;

TEST_F(StageSelection, UpdateCurrentStageFallsBackToTheFirstStageOutOfRange) {
  makeManagers();
  gm->UpdateCurrentStage(4);
  EXPECT_EQ(gm->currentStage, "square");
  EXPECT_EQ(gm->currentPrice, 39999);
  EXPECT_EQ(settings().getString("CurrentSelection"), "square");
  EXPECT_EQ(gm->getCurrentStageIndex(), 4);
  for (int bad : {-1, 19, 1000}) {
    // A new capture in each pass makes every bad index log its own message.
    LogCapture logs;
    gm->UpdateCurrentStage(bad);
    EXPECT_EQ(gm->currentStage, "mall") << bad;
    EXPECT_EQ(gm->currentPrice, 0);
    EXPECT_TRUE(logs.contains("out of range"));
  }
  // Holiday is not in the stage list, so its index falls back to 0, the same answer as for mall.
  gm->currentStage = "holiday";
  EXPECT_EQ(gm->getCurrentStageIndex(), 0);
}

}  // namespace
}  // namespace zuvo::test
