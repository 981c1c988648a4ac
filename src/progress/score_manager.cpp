/*
 * Holds each stage's best time and last rank in one instance shared through a static reference.
 * Awake claims that role and fills the table from the settings. The setters for times and ranks
 * change memory only, so Save must follow for them to last, whereas SetLastPlayedStage writes its
 * value through at once.
 */
#include "progress/score_manager.h"

#include <string>

#include "common/persistent_instance.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "progress/stored_time.h"
#include "common/setting_keys.h"

namespace zuvo {

Ref<ScoreManager> ScoreManager::Instance;

namespace {
SettingsStore& settings() { return Engine::current().settings(); }
std::string highscoreKey(size_t i) { return keys::highscore(i); }
std::string rankKey(size_t i) { return keys::lastRank(i); }
}  // namespace

void ScoreManager::describe(TypeBuilder<ScoreManager>& b) {
  b.name("ScoreManager").field("lastPlayedStage", &ScoreManager::lastPlayedStage).message("Save", &ScoreManager::Save);
}

void ScoreManager::Awake() {
  // An instance that fails the claim stops here and never loads the settings.
  if (!claimPersistentInstance(Instance, *this)) return;
  loadFromSettings();
}

void ScoreManager::OnDestroy() {
  // Only the holder clears the reference, so destroying a duplicate leaves the live manager
  // reachable.
  if (Instance.get() == this) Instance = nullptr;
}

void ScoreManager::loadFromSettings() {
  for (size_t i = 0; i < statistiikka.size(); ++i) {
    // An absent key leaves the field's current value in place.
    if (settings().hasKey(highscoreKey(i))) statistiikka[i].highscore = readStoredTime(highscoreKey(i));
    if (settings().hasKey(rankKey(i))) statistiikka[i].lastRank = settings().getInt(rankKey(i));
  }
  if (settings().hasKey(keys::kLastPlayedStage)) lastPlayedStage = settings().getInt(keys::kLastPlayedStage);
}

void ScoreManager::setHighscore(int stage, float h) {
  if (!inTable(stage)) return;
  Statistiikka& s = statistiikka[static_cast<size_t>(stage)];
  // Keeps the larger time: with 41.5 held, 39 changes nothing. A NaN fails the comparison and is
  // ignored too.
  if (h > s.highscore) s.highscore = h;
}

void ScoreManager::setLastRank(int stage, int r) {
  if (inTable(stage)) statistiikka[static_cast<size_t>(stage)].lastRank = r;
}

int ScoreManager::getLastRank(int stage) const {
  if (!inTable(stage)) return 999999;
  const int r = statistiikka[static_cast<size_t>(stage)].lastRank;
  return r <= 0 ? 999999 : r;
}

void ScoreManager::SetLastPlayedStage(int x) {
  lastPlayedStage = x;
  settings().setInt(keys::kLastPlayedStage, x);
}

void ScoreManager::Save() {
  for (size_t i = 0; i < statistiikka.size(); ++i) {
    settings().setFloat(highscoreKey(i), statistiikka[i].highscore);
    settings().setInt(rankKey(i), statistiikka[i].lastRank);
  }
  settings().setInt(keys::kLastPlayedStage, lastPlayedStage);
}

void ScoreManager::DeleteAll() {
  lastPlayedStage = 0;
  // This is the value getLastRank also gives for an unknown rank, so readers see no difference.
  for (Statistiikka& s : statistiikka) s.lastRank = 999999;
  Save();
}

void ScoreManager::DebugMaxValues() { Save(); }

}  // namespace zuvo
