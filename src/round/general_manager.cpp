/*
 * Drives rounds on one persistent manager, from the start routine through the per-frame clock to
 * the shared counters and effects. Start clears the flags of the last round, then GameStart stamps
 * the start time, zeroes the counters and marks the round active; Update works from those stamps
 * until gameOver is set. Time is derived, not summed: it is the present minus gameStartedAtUs, so
 * seconds are given by moving that stamp back. Other behaviours report through the messages
 * registered in describe.
 */
#include "round/general_manager.h"

#include <cmath>

#include "common/persistent_instance.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence.h"
#include "platform/math/random.h"
#include "platform/physics/gravity.h"
#include "platform/storage/settings_store.h"
#include "progress/credit_math.h"
#include "progress/my_utils.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"
#include "common/setting_keys.h"

namespace zuvo {

// Empty until an instance claims it in Awake, and again once that instance is destroyed, so
// readers have to test it.
Ref<GeneralManager> GeneralManager::Instance;

namespace {
SettingsStore& settings() { return Engine::current().settings(); }

// Keeps a live count from going negative: a report of -1 on a count of 0 leaves 0, so the next +1
// gives 1 and not 0.
int addClampedAtZero(int counter, int amount) {
  const int sum = saturatingAdd(counter, amount);
  return sum < 0 ? 0 : sum;
}
}  // namespace

void GeneralManager::describe(TypeBuilder<GeneralManager>& b) {
  // "RestartPhase" is also the name passed to invoke and cancelInvoke, so a rename has to cover
  // those calls too.
  b.name("GeneralManager")
      .field("bonusSumma", &GeneralManager::bonusSumma)
      .field("bonusPorras", &GeneralManager::bonusPorras)
      .field("bonusRajoitin", &GeneralManager::bonusRajoitin)
      .field("bonusHilut", &GeneralManager::bonusHilut)
      .field("gunPrefab", &GeneralManager::gunPrefab)
      .field("skidSandPrefab", &GeneralManager::skidSandPrefab)
      .field("skidSnowPrefab", &GeneralManager::skidSnowPrefab)
      .field("exploPrefab", &GeneralManager::exploPrefab)
      .field("playerPrefab", &GeneralManager::playerPrefab)
      .field("groundLayer", &GeneralManager::groundLayer)
      .field("defaultCarTextures", &GeneralManager::defaultCarTextures)
      .field("NPCRandomTextures", &GeneralManager::NPCRandomTextures)
      .field("trackingRate", &GeneralManager::trackingRate)
      .field("checkpointAmount", &GeneralManager::checkpointAmount)
      .message("RestartPhase", &GeneralManager::RestartPhase)
      .message("GameStart", &GeneralManager::GameStart)
      .message("GameOver", &GeneralManager::GameOver)
      .message("Restart", &GeneralManager::Restart)
      .message("InterstitialDone", &GeneralManager::InterstitialDone)
      .message("Pause", &GeneralManager::Pause)
      .message("UnPause", &GeneralManager::UnPause)
      .message("Add", &GeneralManager::Add)
      .message("CarCrash", &GeneralManager::CarCrash)
      .message("EnemyCalculate", &GeneralManager::EnemyCalculate)
      .message("CivilianCalculate", &GeneralManager::CivilianCalculate)
      .message("ZombieCalculate", &GeneralManager::ZombieCalculate)
      .message("CivilianScore", &GeneralManager::CivilianScore)
      .message("ZombieScore", &GeneralManager::ZombieScore)
      .validate([](const GeneralManager& m, std::vector<std::string>& errors) {
        // These are the same two limits that checkBonusParameters enforces at run time; change
        // them together.
        if (m.bonusPorras <= 0) errors.push_back("bonusPorras must be positive");
        if (!(m.bonusRajoitin > 0) || !std::isfinite(m.bonusRajoitin)) errors.push_back("bonusRajoitin must be positive");
      });
}

// Names and prices are parallel lists: entry i of both belongs to the same stage or vehicle.
// BuildVehicleSets cuts the vehicle lists at fixed positions, so the catalogue order matters.
GeneralManager::GeneralManager() {
  for (const StageInfo& s : stageList()) {
    levelNames.emplace_back(s.key);
    levelPrices.push_back(s.price);
  }
  for (const VehicleInfo& v : vehicleList()) {
    carNames.emplace_back(v.key);
    carPrices.push_back(v.price);
  }
}

// --- Creation and the start routine ------------------------------------------------

void GeneralManager::Awake() {
  Time::setTargetFrameRate(60);
  // An instance that fails the claim stops here and leaves the settings and textures alone.
  if (!claimPersistentInstance(Instance, *this)) return;
  checkBonusParameters();
  if (defaultCarTextures.empty()) {
    log::warn("round", "GeneralManager has no defaultCarTextures; vehicles keep their own paint");
  }
  if (NPCRandomTextures.empty()) {
    log::warn("round", "GeneralManager has no NPCRandomTextures; road users keep their own paint");
  }
  setCarTextures(defaultCarTextures);
  const std::string stored = settings().getString(keys::kCurrentSelection);
  // A stored value of one character or none is ignored, which keeps the default "mall".
  if (stored.size() > 1) currentSelection = stored;
}

void GeneralManager::checkBonusParameters() {
  const CreditBonusParams defaults;
  if (bonusPorras <= 0) {
    log::warn("round", "bonusPorras " + std::to_string(bonusPorras) + " is not positive; using " +
                           std::to_string(defaults.bonusPorras));
    bonusPorras = defaults.bonusPorras;
  }
  // The negated test also catches NaN, which `<= 0` would let through; isfinite turns away
  // infinity.
  if (!(bonusRajoitin > 0) || !std::isfinite(bonusRajoitin)) {
    log::warn("round", "bonusRajoitin is not a positive number; using the default");
    bonusRajoitin = defaults.bonusRajoitin;
  }
}

void GeneralManager::OnDestroy() {
  // Another instance being destroyed must not clear the reference to the one that holds the claim.
  if (Instance.get() == this) Instance = nullptr;
}

void GeneralManager::Start() {
  if (RoundScreens* screens = activeRoundScreens()) screens->GameInit();
  BuildVehicleSets();
  // A restart phase still pending from the previous round must not fire in this one.
  cancelInvoke("RestartPhase");
  // manualRestart is cleared here and not in GameStart; while it is set, Restart returns at once.
  // roundActive is left to GameStart, because GameOver pays only for a round started there.
  gameOver = restart = manualRestart = false;
  nextCheckpoint = 0;
  gameStarted = true;
  blocked = false;
  lapCount = 0;
}

void GeneralManager::GameStart() {
  // One reading serves both stamps, so the round clock and the lap clock begin at the same
  // instant.
  const int64_t nowUs = Time::timeUs();
  const float now = Clock::toSeconds(nowUs);
  roundPools().Reset();

  hasRecentPlayerPos = false;
  if (settings().getInt(keys::kZuvocalypse) > 0) {
    isZuvocalypse = true;
    // The first position sample waits 6 s, later ones trackingRate seconds. Starting at 10 s with
    // a rate of 3, Update samples just after 16 s and then about every 3 s.
    nextTrackingMark = now + 6.0f;
  } else {
    isZuvocalypse = false;
  }

  const std::string stage = MySceneLoader::loadedLevelName();
  ResetLapSystem();
  if (isLapStage(stage)) SetupLapSystem();

  roundAdverts().GameStart();

  time = 0;
  thisRoundWrecks = 0;
  gameStartedAtUs = nowUs;
  lapStartedAtUs = nowUs;
  zombiescore = civilianscore = score = 0;
  newRecord = false;
  currentTimeScore = 0;

  applyStageCatalogue();

  cancelInvoke("RestartPhase");
  gameStarted = true;
  gameOver = false;
  restart = false;
  roundActive = true;
  roundStage = stage;
  // The activation count tells two loads of the same stage apart. roundWithoutPlayer compares it
  // with the load of the last failed spawn, so the failure may be reported before or after this
  // point.
  roundLoad_ = Engine::current().scenes().activationCount();
  roundPursuersDown = 0;
  EnemyReset();
  CivilianReset();
  currentZombies = 0;
  zombiescore = 0;

  settings().setInt(keys::kPlayerCar, lastSelectedCar);
  settings().setInt(keys::kLastPlayedStage, lastSelectedStage);
}

// Only the clocks start over; score, wrecks and the other counters keep their values.
void GeneralManager::RestartClock() {
  const int64_t nowUs = Time::timeUs();
  gameStartedAtUs = nowUs;
  lapStartedAtUs = nowUs;
  time = 0;
  lapTime = 0;
  currentTimeScore = 0;
}

void GeneralManager::applyStageCatalogue() {
  // The default is set before the lookup, so the gravity of an earlier stage cannot carry over,
  // even when the scene is no stage and the method returns early.
  Physics::setGravity({0, -15.0f, 0});
  const StageInfo* stage = findRoundStage(MySceneLoader::loadedLevelName());
  if (!stage) {
    alkuMenu = 1;  // not a stage: the bounds of the previous round stay
    return;
  }
  alkuMenu = stage->menuPage;
  Borders(stage->bounds.top, stage->bounds.bottom, stage->bounds.left, stage->bounds.right);
  if (stage->gravityY != -15.0f) Physics::setGravity({0, stage->gravityY, 0});
}

// --- Every frame ------------------------------------------------------------------

void GeneralManager::Update() {
  if (!gameStarted || gameOver) return;
  // The key is ignored while unpausing is set, so a press just after resuming does not pause the
  // game again.
  if (!unpausing && backKey().cancelPressedThisFrame()) {
    if (isPaused) {
      UnPause();
    } else {
      isPaused = true;
    }
  }
  const int64_t nowUs = Time::timeUs();
  const float now = Clock::toSeconds(nowUs);
  time = Clock::toSeconds(nowUs - gameStartedAtUs);
  if (levelHasLapSystem) lapTime = Clock::toSeconds(nowUs - lapStartedAtUs);
  currentTimeScore = time;
  if (isZuvocalypse && now > nextTrackingMark) {
    // The mark moves on even without a player; the last sample then stays until a later mark finds
    // one.
    nextTrackingMark = now + trackingRate;
    if (Transform* p = getPlayer()) {
      recentPlayerPos = p->position();
      hasRecentPlayerPos = true;
    }
  }
}

void GeneralManager::OnApplicationFocus(bool hasFocus) {
  applicationHasFocus = hasFocus;
  // Losing focus pauses a running round or a walk. Regaining it does not resume; that takes
  // UnPause.
  if (isGamePhase() && !isPaused && !hasFocus) isPaused = true;
}

void GeneralManager::UnPause() {
  startCoroutine(Unpauser(Ref<GeneralManager>(this)));
  isPaused = false;
}

// Static and given a Ref, so that it can test after the wait whether the manager still exists. The
// wait is in real time, so the 0.1 time scale of BulletTime does not stretch it.
Task GeneralManager::Unpauser(Ref<GeneralManager> self) {
  self->unpausing = true;
  co_await WaitForSecondsRealtime{0.5f};
  if (self) self->unpausing = false;
}

// --- Counters ---------------------------------------------------------------------

void GeneralManager::Add(int points) { score = saturatingAdd(score, points); }
// Unlike the live counts, the score may go below zero: 5 minus 8 gives -3.
void GeneralManager::Minus(int points) { score = saturatingAdd(score, -points); }
void GeneralManager::CarCrash() { thisRoundWrecks = saturatingAdd(thisRoundWrecks, 1); }
// One report feeds two tallies. With one live pursuer, two reports of -1 in an active round leave
// currentEnemies at 0 but add 2 to roundPursuersDown.
void GeneralManager::EnemyCalculate(int e) {
  currentEnemies = addClampedAtZero(currentEnemies, e);
  // Every wreck reports -1, also for pursuers the live counter no longer counts.
  if (e < 0 && roundActive) roundPursuersDown = saturatingAdd(roundPursuersDown, -e);
}
void GeneralManager::CivilianCalculate(int n) { currentCivilians = addClampedAtZero(currentCivilians, n); }
void GeneralManager::ZombieCalculate(int n) { currentZombies = addClampedAtZero(currentZombies, n); }
void GeneralManager::CivilianScore(int points) { civilianscore = saturatingAdd(civilianscore, points); }

void GeneralManager::Reset() {
  zombiescore = civilianscore = score = 0;
  newRecord = false;
}

// The points count as seconds of round time and do not touch the score.
void GeneralManager::XmasPresent(int points) { AddRoundTime(points); }

void GeneralManager::AddRoundTime(int seconds) {
  if (!gameStarted || gameOver || seconds == 0) return;
  // With a start at 10 s and the present at 25 s, adding 5 moves the start to 5 s and the time
  // from 15 to 20. The cast comes before the multiplication because 2148 seconds in microseconds
  // would already overflow a 32-bit int. The lap stamp stays put.
  gameStartedAtUs -= static_cast<int64_t>(seconds) * 1'000'000;
  // Refreshed at once, so a game over before the next Update already counts the added seconds.
  time = Clock::toSeconds(Time::timeUs() - gameStartedAtUs);
  currentTimeScore = time;
}

std::string GeneralManager::getFormattedTime() const { return MyUtils::formattedTime(time); }

// --- Registration and shared references -------------------------------------------------

void GeneralManager::PlayerSpawnFailed() { spawnFailedLoad_ = Engine::current().scenes().activationCount(); }

void GeneralManager::MarkPlayer(Transform* playerTransform) {
  player = playerTransform ? ObjectRef(&playerTransform->gameObject()) : ObjectRef();
  log::info("round", "player is " + (playerTransform ? playerTransform->gameObject().name() : std::string("nothing")));
}

// Null when no player is marked, so callers have to check, as Update does.
Transform* GeneralManager::getPlayer() const {
  GameObject* p = player.get();
  return p ? &p->transform() : nullptr;
}

void GeneralManager::SetTarget(Transform* t) { target = t ? ObjectRef(&t->gameObject()) : ObjectRef(); }

void GeneralManager::Borders(int top_, int bottom_, int left_, int right_) {
  top = top_;
  bottom = bottom_;
  left = left_;
  right = right_;
}

namespace {
// The first object in the rig (itself first, then its active children) with a camera.
ObjectRef firstCameraObject(GameObject* rig) {
  if (!rig) return {};
  for (Component* c : rig->getComponentsInChildren<Component>()) {
    // Matched by registered type name, so renaming that type would leave both camera setters
    // without a match.
    if (c->type().name == "Camera") return ObjectRef(&c->gameObject());
  }
  return {};
}
}  // namespace

void GeneralManager::SetChaseCam(GameObject* rig) {
  // A null rig or one without a camera keeps the camera set before.
  if (ObjectRef cam = firstCameraObject(rig)) chaseCam = cam;
}

void GeneralManager::SetClassicCam(GameObject* rig) {
  if (ObjectRef cam = firstCameraObject(rig)) classicCam = cam;
}

void GeneralManager::Explode(Vec3 position) {
  GameObject* effect = exploPrefab.get();
  if (!effect) {
    log::warn("round", "no explosion template (exploPrefab); nothing shown");
    return;
  }
  InstantiateOptions at;
  at.position = position;
  at.rotation = Quat::identity();
  Engine::current().instantiate(*effect, at);
}

std::string GeneralManager::getCarTexture(int paint) const {
  if (currentCarTextures.empty()) return {};
  if (paint < 0 || paint >= static_cast<int>(currentCarTextures.size())) return currentCarTextures.front();
  return currentCarTextures[static_cast<size_t>(paint)];
}

std::string GeneralManager::getRandomTexture() const {
  if (NPCRandomTextures.empty()) return {};
  // The size is passed as the upper bound, which relies on Range leaving it out: 3 textures need
  // an index from 0 to 2.
  const int i = gameRandom().Range(0, static_cast<int>(NPCRandomTextures.size()));
  return NPCRandomTextures[static_cast<size_t>(i)];
}

// BulletTime, Godmode and Poison share duration, so the latest call overwrites it. None of them
// starts a timer; the effects last until ReturnNormal is called.
void GeneralManager::BulletTime(float dur) {
  duration = dur;
  bullettime = true;
  Time::setTimeScale(0.1f);
}

void GeneralManager::Godmode(float dur) {
  duration = dur;
  godmode = true;
}

void GeneralManager::Poison(float dur) {
  duration = dur;
  poisoned = true;
}

// Ends all three effects together, even if they were started separately.
void GeneralManager::ReturnNormal() {
  Time::setTimeScale(1);
  godmode = poisoned = bullettime = false;
}

void GeneralManager::Shadows() {
  GraphicsQuality& quality = graphicsQuality();
  // A two-way switch: level 0 or below becomes 1, and any higher level, such as 3, becomes 0.
  const int level = quality.qualityLevel() <= 0 ? 1 : 0;
  quality.setQualityLevel(level, true);
  settings().setInt(keys::kShadows, level);
  quality.setShadowResolutionHigh(level == 1);
  // The first switch stores the value read after the level change; later ones apply the stored
  // value again.
  if (!settings().hasKey(keys::kAntialiasing)) settings().setInt(keys::kAntialiasing, quality.antiAliasing());
  quality.setAntiAliasing(settings().getInt(keys::kAntialiasing));
}

}  // namespace zuvo
