/*
 * Read-modify-write updates of stored integer tallies, each looking up the current engine's
 * settings afresh. Sums go through saturatingAdd so that a tally cannot wrap round. addWreckScore
 * saves at once, while the two counters only set their values.
 */
#include "vehicles/car_records.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "progress/credit_math.h"
#include "social/game_services.h"
#include "vehicles/car_collaborators.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"

namespace zuvo::car_records {

namespace {
SettingsStore& settings() { return Engine::current().settings(); }
}  // namespace

void addWreckScore(int roundScore) {
  SettingsStore& s = settings();
  if (!s.hasKey(keys::kWreckedCarCount)) s.setInt(keys::kWreckedCarCount, 0);
  s.setInt(keys::kWreckedCarCount, saturatingAdd(readStoredInt(s, keys::kWreckedCarCount), roundScore));
  s.save();
}

void countStolenCar() {
  SettingsStore& s = settings();
  const int stolenBefore = readStoredInt(s, keys::kStolenCars);
  s.setInt(keys::kStolenCars, saturatingAdd(stolenBefore, 1));
  // The test uses the count before this theft: with 19 stored, 20 is written and the feat is
  // requested.
  if (stolenBefore >= 19 && stolenBefore <= 23)
    gameServices().UnlockAchievement(std::string(CarAchievements::achievement_cleptomaniac));
}

void countBulldozerRam(int& bulldozerHits) {
  bulldozerHits = saturatingAdd(bulldozerHits, 1);
  SettingsStore& s = settings();
  // The hit count belongs to the caller and is not stored; the stored flag alone keeps later rams
  // from requesting the feat again.
  if (bulldozerHits >= 10 && s.getInt(keys::kBlueCollarHero) <= 0) {
    s.setInt(keys::kBlueCollarHero, 1);
    gameServices().UnlockAchievement(std::string(CarAchievements::achievement_blue_collar_hero));
  }
}

}  // namespace zuvo::car_records
