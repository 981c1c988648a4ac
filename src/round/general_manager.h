#pragma once
// The round manager: one object for the whole run (Instance) holding the
// current round. It starts a round when a stage scene loads, keeps the round
// clock, collects the counters pursuers, civilians and zombies report, ends
// the round (credit bonus, records, achievements, the restart phase), runs
// the restart with its occasional interstitial advert, and carries the stage
// and vehicle catalogue and shared references other behaviours fetch.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "common/car_info.h"
#include "round/credit_bonus.h"

namespace zuvo {

class CheckpointCS;
class LapTimeText;
class Task;

class GeneralManager : public Component {
 public:
  static Ref<GeneralManager> Instance;
  static void describe(TypeBuilder<GeneralManager>& b);

  GeneralManager();

  // --- State, in declaration order ------------------------------------------
  int lastPlayedCar = 0, lastPlayedCarPaint = 0, lastPlayedCarSet = 0, lastPlayedStage = 0;  // unused
  int lastSelectedCar = 0;       // index inside its vehicle set
  int lastSelectedCarPaint = 0;
  int lastSelectedCarSet = 0;    // 0 basic, 1 rally, 2 aftermath
  int lastSelectedStage = 0;     // stage index
  bool isPaused = false;
  bool unpausing = false;        // 0.5 s of real time after an unpause; the back key is ignored
  ObjectRef player;              // the player's vehicle or runner
  ObjectRef classicCam, chaseCam;
  int64_t gameStartedAtUs = 0;   // engine game time at the round start
  float currentTimeScore = 0;
  int thisRoundWrecks = 0;
  int currentEnemies = 0;
  ObjectRef playerPrefab;
  int alkuMenu = 1;              // title menu page
  bool lukko = false;            // menu lock while a start is committed
  std::string currentSelection = "mall";
  int currentPrice = 99999;
  std::string currentStage = "mall";
  std::string currentVehicle = "vehicle";
  int bonusSumma = 750;
  int bonusPorras = 30;
  float bonusRajoitin = 1.767f;
  int bonusHilut = 20;
  int top = 0, bottom = 0, left = 0, right = 0;
  int lapCount = 0;
  int score = 0;
  int zombiescore = 0;
  int civilianscore = 0;
  float time = 0;
  float lapTime = 0;
  std::string niceTime = "00:00.00";
  float duration = 2;
  bool dummyIsWalking = false;
  bool gameStarted = true;
  bool blocked = false;
  bool gameOver = false;
  bool restart = false;          // the game-over screen accepts a restart
  bool manualRestart = false;
  bool newRecord = false;
  int lapsDone = -1, checkpointsVisited = 0, lapGoal = 0, nextCheckpoint = 0;
  int checkpointAmount = 9;
  ObjectRef target;              // what the cameras follow
  bool godmode = false, poisoned = false, bullettime = false;
  ObjectRef gunPrefab, skidSandPrefab, skidSnowPrefab, exploPrefab;
  int groundLayer = 1 << 8;
  bool levelHasLapSystem = false;
  std::vector<std::string> levelNames;
  std::vector<int> levelPrices;
  std::vector<std::string> carNames;
  std::vector<int> carPrices;
  std::vector<CarInfo> basicCars, rallyCars, aftermathCars;
  int64_t lapStartedAtUs = 0;
  bool isZuvocalypse = false;
  int totalCheckpoints = 0;
  std::vector<Ref<CheckpointCS>> raceCheckpoint;  // the stage's lap gates, in no particular order
  int currentCivilians = 0;
  int currentZombies = 0;
  // Paint and road-user textures, by texture name.
  std::vector<std::string> defaultCarTextures;
  std::vector<std::string> NPCRandomTextures;
  std::vector<std::string> currentCarTextures;
  float latestLapTime = 0;
  Ref<LapTimeText> lapText;
  int playCount = 0;             // restarts since the last interstitial
  bool applicationHasFocus = true;
  float nextTrackingMark = std::numeric_limits<float>::infinity();
  float trackingRate = 3;
  Vec3 recentPlayerPos;
  // recentPlayerPos holds a sample of this round (not of an earlier round or stage).
  bool hasRecentPlayerPos = false;

  // A round is running on `roundStage`: set by GameStart, cleared by GameOver.
  // Only a running round pays credits and writes records.
  bool roundActive = false;
  std::string roundStage;
  // Pursuers wrecked in the running round (each -1 reported to EnemyCalculate).
  int roundPursuersDown = 0;

  // The stage's spawn point could not make the player's vehicle: the round of
  // this stage load (before or after GameStart) does not count and pays nothing.
  void PlayerSpawnFailed();
  // A round is running on a stage load whose player could not be spawned.
  bool roundWithoutPlayer() const { return roundActive && spawnFailedLoad_ == roundLoad_; }

  // --- Hooks -----------------------------------------------------------------
  void Awake() override;
  // The start routine: run when first started and again by each stage's loader
  // right before GameStart.
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

  // --- Round control ---------------------------------------------------------
  void GameStart();
  void GameOver();
  void Restart();
  void RestartPhase();
  void InterstitialDone() { playCount = 0; }
  // The round starts over from now: the clock (and the lap clock) count from
  // here. For a round that began on foot, whose walk does not count.
  void RestartClock();
  bool isGamePhase() const { return (gameStarted && !gameOver) || dummyIsWalking; }
  void Pause() { isPaused = true; }
  void UnPause();

  // --- Counters --------------------------------------------------------------
  void Add(int points);
  void Minus(int points);
  void CarCrash();
  void EnemyCalculate(int e);
  void CivilianCalculate(int n);
  void ZombieCalculate(int n);
  void EnemyReset() { currentEnemies = 0; }
  void CivilianReset() { currentCivilians = 0; }
  void CivilianScore(int points);
  void ZombieScore(int points);
  void Reset();
  void XmasPresent(int points);
  // Adds seconds to the running round for good: the round's start moves back,
  // so the clock keeps them. Nothing once the round is over.
  void AddRoundTime(int seconds);
  float getTime() const { return currentTimeScore; }
  std::string getFormattedTime() const;
  bool isBetterThanPrevious(float previousBest) const { return previousBest < currentTimeScore; }
  int getWreckCount() const { return thisRoundWrecks; }

  // --- Registration and shared references --------------------------------------
  void MarkPlayer(Transform* playerTransform);
  Transform* getPlayer() const;
  Vec3 getRecentPlayerPos() const { return recentPlayerPos; }
  void SetTarget(Transform* t);
  void CurrentVehicle(const std::string& name) { currentVehicle = name; }
  void Borders(int top_, int bottom_, int left_, int right_);
  void Blocked() { blocked = true; }
  void Unblock() { blocked = false; }
  void Lukitse(bool value) { lukko = value; }
  void SetChaseCam(GameObject* rig);
  void SetClassicCam(GameObject* rig);
  void Explode(Vec3 position);
  void setCarTextures(const std::vector<std::string>& textures) { currentCarTextures = textures; }
  const std::vector<std::string>& getCarTextures() const { return currentCarTextures; }
  // Element `paint`, element 0 for any index outside the list, "" (the
  // material's own texture) when the list is empty.
  std::string getCarTexture(int paint) const;
  std::string getRandomTexture() const;
  void BulletTime(float dur);
  void Godmode(float dur);
  void Poison(float dur);
  void ReturnNormal();
  void SaveCarSelection(int i) { lastSelectedCar = i; }
  void SaveCarSetSelection(int i) { lastSelectedCarSet = i; }
  void SaveCarPaintSelection(int i) { lastSelectedCarPaint = i; }
  void SaveStageSelection(int i) { lastSelectedStage = i; }
  void Shadows();
  void LoadFromPrefs() {}
  void Palkitse() {}

  // --- Catalogue -------------------------------------------------------------
  std::string getLevelName(int id) const;
  std::string getCarName(int set, int id) const;
  int getCarPrice(int set, int id) const;
  bool isFreeUnlock(int /*set*/, int id) const { return id == 0; }
  bool isSpecialUnlock(int set, int id) const { return set == 0 && (id == 8 || id == 12 || id == 16); }
  int getStageIndex() const { return lastSelectedStage; }
  int getCurrentStageIndex() const;
  void UpdateCurrentStage(int index);
  void DoSelect(const std::string& selection);
  std::string getLeaderboardID() const;
  void BuildVehicleSets();

  // --- Laps (general_manager_laps.cpp) --------------------------------------
  // Gates are driven in order 0..N-1; the first lap completes on the second
  // pass through gate 0, every later one after N more gates. The fastest and
  // slowest laps ever are stored ("lap_time", "SlowestLap"), even on a stage
  // without a lap time display.
  void SetupLapSystem();
  void ResetLapSystem();
  void PlayerEntersCheckpoint(int id);
  void DidLap();
  // Green for the gate to take next, red for the others; gates without a
  // renderer are skipped.
  void CheckpointColors();
  void setCurrentCheckpoint(int id) { nextCheckpoint = id; }
  int getCurrentCheckpoint() const { return nextCheckpoint; }

  // --- Steps of game over, public for the displays and tests -------------------
  void ScoreHelper();
  void SubmitScoreByLevelName();
  CreditBonusParams bonusParams() const { return {bonusSumma, bonusPorras, bonusRajoitin, bonusHilut}; }

 private:
  static Task Unpauser(Ref<GeneralManager> self);
  static Task Mainostauko(Ref<GeneralManager> self);
  const std::vector<CarInfo>* vehicleSet(int set) const;
  void applyStageCatalogue();
  void fireSurvivalAchievements(float t, const std::string& stage);
  void reportRound(int plusMoney);
  void checkBonusParameters();
  int plusMoney_ = 0;
  // Scene activations (SceneManager::activationCount) of the running round
  // and of the last failed player spawn.
  int roundLoad_ = -1;
  int spawnFailedLoad_ = -2;
};

}  // namespace zuvo
