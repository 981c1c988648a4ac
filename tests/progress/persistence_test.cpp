// The bank, ownership and records outlive the process: a second engine on the
// same settings file sees what the first one stored.
#include <gtest/gtest.h>

#include "game_registry.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "progress/score_manager.h"
#include "round/credit_bonus.h"
#include "round/general_manager.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

// One run of the game on the shipped scenes with its settings in `db`.
class GameRun {
 public:
  explicit GameRun(const std::string& db) {
    registerGameComponents();
    engine.setSettings(SettingsStore::openSqlite(db));
    engine.scenes().setSceneFolder(ZUVO_ASSET_DIR "/scenes");
    engine.scenes().loadRegistry();
    enter("splash");
  }
  void enter(const std::string& scene) {
    engine.scenes().loadScene(scene);
    engine.scenes().processRequests();
  }
  // Frames of exactly 1/60 s over every three.
  void frames(int n) {
    for (int i = 0; i < n; ++i, ++frame_) engine.runFrame((frame_ + 1) * Clock::kMicros / 60 - frame_ * Clock::kMicros / 60);
  }
  Engine engine;

 private:
  int64_t frame_ = 0;
};

TEST(ProgressAcrossRestarts, BankOwnershipAndRecordsAreThereAfterARestart) {
  TempFolder dir("progress-restart");
  const std::string db = dir.file("settings.db");
  {
    GameRun run(db);
    run.enter("mall");
    GeneralManager* gm = GeneralManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    run.frames(1);
    gm->Start();
    gm->GameStart();
    run.frames(60 * 40);
    run.engine.settings().setInt("SUPERPurchased", 1);
    DataManager::Instance->Unlock("SUPER");
    gm->GameOver();
    DataManager::Instance->Save();
    EXPECT_EQ(run.engine.settings().getInt("totalMoney"), creditBonus(gm->time, {}));
  }
  GameRun again(db);
  again.frames(1);
  DataManager* store = DataManager::Instance.get();
  ASSERT_NE(store, nullptr);
  SettingsStore& settings = again.engine.settings();
  const float best = settings.getFloat("mall_time");
  EXPECT_FLOAT_EQ(best, 40);
  EXPECT_EQ(settings.getInt("totalMoney"), creditBonus(best, {}));
  EXPECT_EQ(store->getMoneyCount(), settings.getInt("totalMoney"));
  EXPECT_TRUE(store->isUnlocked("SUPER"));
  EXPECT_EQ(store->unlockedCount(), 3);
  EXPECT_EQ(store->getData().at("mall").timeRecord, best);
  EXPECT_TRUE(settings.hasKey("MySaves"));
}

}  // namespace
}  // namespace zuvo::test
