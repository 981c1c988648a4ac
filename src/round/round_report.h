#pragma once
// What a finished round reports (the headless runner prints it): filled by the
// round manager at game over, after the credits are deposited and the records
// written.
#include <cstdint>
#include <functional>
#include <string>

namespace zuvo {

struct RoundReport {
  std::string stage;    // the stage key (scene name) the round ran on
  std::string vehicle;  // vehicle key of the chosen vehicle
  float time = 0;       // round time, seconds
  int score = 0;
  int wrecks = 0;       // police crashes (CarCrash)
  int pursuersWrecked = 0;  // every pursuer wreck reported to the live-enemy counter
  int credits = 0;      // the round's credit bonus (plusMoney)
  int bank = 0;         // stored "totalMoney" after the deposit
  float bestTime = 0;   // stored stage + "_time" after the round
  bool newRecord = false;
  int unlocked = 0;     // products owned (without "global"), 0 without a progress store
  std::uint64_t frames = 0;  // engine frames run when the round ended
  bool lapStage = false;     // the round ran the lap system
  int laps = 0;              // laps completed this round
  float bestLap = 0;         // stored fastest lap ever ("lap_time"), 0 before any lap
};

using RoundEndListener = std::function<void(const RoundReport&)>;

// One listener at a time; an empty function removes it.
void setRoundEndListener(RoundEndListener listener);
void reportRoundEnd(const RoundReport& report);

}  // namespace zuvo
