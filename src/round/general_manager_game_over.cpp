// The end of a round: credits, records, achievements, the restart phase, and
// the restart with its interstitial break.
#include <cmath>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/my_debug.h"
#include "platform/core/sequence.h"
#include "platform/math/mathf.h"
#include "platform/storage/settings_store.h"
#include "progress/credit_math.h"
#include "progress/data_manager.h"
#include "progress/score_manager.h"
#include "progress/stored_time.h"
#include "round/general_manager.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "round/round_report.h"
#include "common/stage_catalogue.h"
#include "social/game_services.h"
#include "common/service_ids.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
SettingsStore& gameOverSettings() { return Engine::current().settings(); }

// Scaled seconds between the game over and the opening of the restart phase.
constexpr float kRestartPhaseDelay = 2.8f;
constexpr float kInterstitialBreak = 1.0f;
constexpr int kRestartsPerInterstitial = 4;

// Seconds to whole milliseconds, ties to even; 0 for what is no time at all.
std::int64_t toMilliseconds(float seconds) {
  // Example: 61.25 s becomes 61250, while 0.0004 s becomes 0.
  const float ms = RoundHalfEven(seconds * 1000.0f);
  // NaN and infinity must be caught before the cast below, which is undefined for values the
  // integer type can't hold.
  if (!std::isfinite(ms) || ms < 0.0f) return 0;
  // The limit sits just under the 64-bit maximum of about 9.22e18, so whatever reaches the cast
  // fits.
  if (ms >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(ms);
}
}  // namespace

void GeneralManager::GameOver() {
  if (gameOver) return;
  gameOver = true;
  // Only a round started on this scene pays and keeps records: a game over
  // sent from the menus (or after a round was left without one) does not.
  // Nor does a round whose player's vehicle could not be spawned.
  const bool playerless = roundWithoutPlayer();
  if (playerless)
    log::error("round", "the round on '" + roundStage + "' had no player's vehicle; it does not count and pays nothing");
  const bool endsRound = roundActive && roundStage == MySceneLoader::loadedLevelName() && !playerless;
  roundActive = false;
  if (RoundScreens* screens = activeRoundScreens()) screens->GameOver();
  dummyIsWalking = false;
  plusMoney_ = 0;
  if (endsRound) ScoreHelper();
  roundAdverts().RequestBanner();
  if (endsRound) fireSurvivalAchievements(time, MySceneLoader::loadedLevelName());
  invoke("RestartPhase", kRestartPhaseDelay);
  if (endsRound) reportRound(plusMoney_);
}

void GeneralManager::ScoreHelper() {
  const float t = time;
  const std::string stage = MySceneLoader::loadedLevelName();

  plusMoney_ = gameStarted ? creditBonus(t, bonusParams()) : 0;
  gameOverSettings().setInt(keys::kPlusMoney, plusMoney_);
  if (score > gameOverSettings().getInt(keys::bestScore(stage))) gameOverSettings().setInt(keys::bestScore(stage), score);
  if (ScoreManager* stats = ScoreManager::Instance.get()) stats->setHighscore(lastSelectedStage, t);
  const bool record = t > readStoredTime(keys::bestTime(stage));
  if (record) gameOverSettings().setFloat(keys::bestTime(stage), t);

  // The deposit's save writes the credits and the records in one transaction.
  if (DataManager* store = DataManager::Instance.get()) store->Deposit(plusMoney_);
  gameOverSettings().save();  // without a progress store

  if (record) {
    if (DataManager* store = DataManager::Instance.get()) store->SetHighscore(stage, t);
    newRecord = true;
    SubmitScoreByLevelName();
  }
}

void GeneralManager::SubmitScoreByLevelName() {
  const std::string stage = MySceneLoader::loadedLevelName();
  const std::string board(leaderboardForScene(stage));
  const std::int64_t ms = toMilliseconds(readStoredTime(keys::bestTime(stage)));
  if (ms >= 1) gameServices().SubmitScoreById(board, ms);
}

void GeneralManager::fireSurvivalAchievements(float t, const std::string& stage) {
  GameServices& services = gameServices();
  if (t == 19.95f) services.UnlockAchievement(std::string(ServiceIds::achievement_never_forget));
  if (score == 6) services.UnlockAchievement(std::string(ServiceIds::achievement_6__1));
  // The bands don't overlap, so a round unlocks at most one of them: 29.9 s none, 90 s "pro", 200
  // s only "survivalist". The achievement's name is built from the scene name, so renaming a scene
  // changes which name is looked up.
  if (t >= 30.0f && t < 90.0f) {
    services.UnlockAchievementByName("achievement_" + stage + "_noob");
  } else if (t >= 90.0f && t < 180.0f) {
    services.UnlockAchievementByName("achievement_" + stage + "_pro");
  } else if (t >= 180.0f) {
    services.UnlockAchievementByName("achievement_" + stage + "_survivalist");
  }
}

void GeneralManager::reportRound(int plusMoney) {
  RoundReport r;
  r.stage = roundStage;
  r.vehicle = getCarName(lastSelectedCarSet, lastSelectedCar);
  r.time = time;
  r.score = score;
  r.wrecks = thisRoundWrecks;
  r.pursuersWrecked = roundPursuersDown;
  r.credits = plusMoney;
  r.bank = readStoredInt(gameOverSettings(), keys::kTotalMoney);
  r.bestTime = readStoredTime(keys::bestTime(roundStage));
  r.newRecord = newRecord;
  if (DataManager* store = DataManager::Instance.get()) r.unlocked = store->unlockedCount();
  r.frames = Time::frameCount();
  r.lapStage = levelHasLapSystem;
  r.laps = lapsDone + 1;
  r.bestLap = gameOverSettings().getFloat(keys::kLapTime);
  reportRoundEnd(r);
}

void GeneralManager::RestartPhase() {
  // A phase left over from a round that has since restarted must not open the
  // restart of the new one.
  if (gameOver) restart = true;
}

void GeneralManager::ZombieScore(int points) {
  zombiescore = saturatingAdd(zombiescore, points);
  AddRoundTime(points);
  gameOverSettings().setInt(keys::kZombieKillCount, saturatingAdd(readStoredInt(gameOverSettings(), keys::kZombieKillCount), zombiescore));
  gameServices().IncrementAchievement(std::string(ServiceIds::achievement_zombie_splasher_10_000), 1);
}

// manualRestart lets one request through, so repeated calls can't start a second coroutine.
// RestartGUIText reads the same flag to change its line.
void GeneralManager::Restart() {
  if (manualRestart) return;
  manualRestart = true;
  roundSounds().MenuClick(false);
  roundAdverts().TuhoaBanneri();
  startCoroutine(Mainostauko(Ref<GeneralManager>(this)));
}

// Counts the restart, asks for an advert once the count has reached 4 (a count of 3 asks for
// none), waits, then reloads the stage, whose Loader starts the next round.
Task GeneralManager::Mainostauko(Ref<GeneralManager> self) {
  self->playCount = saturatingAdd(self->playCount, 1);
  if (self->playCount >= kRestartsPerInterstitial) roundAdverts().ShowInterstitial();
  // Real time, so the break ends even while the time scale is 0.
  co_await WaitForSecondsRealtime{kInterstitialBreak};
  // The manager may have been destroyed during the wait, so the reference is tested again before
  // going on.
  if (!self) co_return;
  MyDebug::Log("restarting " + MySceneLoader::loadedLevelName());
  MySceneLoader::Reload();
}

}  // namespace zuvo
