// GPManager: the player's own score, board queries, events and the stage
// progress check.
#include <algorithm>
#include <limits>

#include "common/service_ids.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services_client.h"
#include "platform/storage/settings_store.h"
#include "social/gp_manager.h"
#include "social/gp_setting_keys.h"

namespace zuvo {

namespace {
constexpr float kProgressFirstWait = 0.5f;  // game seconds before the first look at the rank query
constexpr float kProgressPollWait = 1.0f;   // game seconds between looks
constexpr int kProgressPolls = 4;           // looks before the check gives up

// Clamps before narrowing, because the stored setting is an int: 3000000000 becomes 2147483647 and
// -5 becomes 0.
int storedScoreValue(std::int64_t score) {
  return static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
}
}  // namespace

void GPManager::GetMyHighscore(const std::string& boardId) {
  if (!IsUserAuthenticated()) return;
  client()->loadPlayerScore(boardConsoleId(boardId), this, [](const services::Answer& a) {
    const auto* mine = a.get<services::PlayerScore>();
    // A player without a score on the board leaves the stored value untouched rather than writing
    // 0.
    if (mine && mine->hasScore) Engine::current().settings().setInt(gp_keys::kDebugLB, storedScoreValue(mine->score));
  });
}

// The text reflects only the sign-in state at the moment of the call; it is returned without
// waiting for the board.
std::string GPManager::LoadScores(const std::string& boardId) {
  if (!IsUserAuthenticated()) return boardId + ":\n" + "\nauth fail\n";
  client()->loadBoard(boardConsoleId(boardId), {services::BoardSpan::AroundPlayer, 10}, this,
                      [](const services::Answer&) {});
  return boardId + ":\n" + "auth ok\n";
}

void GPManager::ReportEvent(const std::string& eventId, unsigned steps) {
  if (!IsUserAuthenticated() || eventId.empty()) return;
  // The event count is passed on as an int, so a larger unsigned value is capped first instead of
  // turning negative.
  const int count = static_cast<int>(std::min<unsigned>(steps, static_cast<unsigned>(std::numeric_limits<int>::max())));
  client()->incrementEvent(eventId, count, this);
}

void GPManager::askPlayerCentredMall() {
  if (!IsUserAuthenticated()) return;
  client()->loadBoard(boardConsoleId(std::string(ServiceIds::leaderboard_mall)), {services::BoardSpan::AroundPlayer, 1},
                      this, [](const services::Answer& a) {
                        if (a.get<services::BoardPage>()) log::info("services", "data ok");
                      });
}

void GPManager::RestoreMyProgress() {
  // A check already under way, or a rank query still loading: wait a frame,
  // then start without looking again (a running check starts afresh).
  if (stageProgressQueueBusy || rankQueryPending_) {
    // A flag rather than a counter: several calls before the next step lead to a single new start.
    progressStartPending_ = true;
    return;
  }
  beginProgressCheck();
}

// Resets the wait and the poll count, so a restarted check gets its full time again.
void GPManager::beginProgressCheck() {
  stageProgressQueueBusy = true;
  log::info("services", "Starting stage progress validation procedure");
  askPlayerCentredMall();
  progressCheck_ = ProgressCheck::FirstWait;
  progressWaitLeft_ = kProgressFirstWait;
  progressPolls_ = 0;
}

// Leaves progressStartPending_ alone, so a start requested during the check still happens at the
// next step.
void GPManager::endProgressCheck() {
  progressCheck_ = ProgressCheck::Idle;
  stageProgressQueueBusy = false;
}

// Advances the check by one frame. If the rank query never finishes, the looks fall at about 0.5,
// 1.5, 2.5 and 3.5 game seconds, and the check ends at about 4.5 without a second request.
void GPManager::stepProgressCheck() {
  if (progressStartPending_) {
    // Cleared before starting, otherwise every step would begin the check again and it would never
    // get past its first wait.
    progressStartPending_ = false;
    beginProgressCheck();
    return;
  }
  if (progressCheck_ == ProgressCheck::Idle) return;
  progressWaitLeft_ -= Time::deltaTime();
  if (progressWaitLeft_ > 0) return;
  // The count goes up only in Polling, so the look after the first wait is not counted. The fourth
  // polling wait ends the check before the query is looked at.
  if (progressCheck_ == ProgressCheck::Polling && ++progressPolls_ >= kProgressPolls) return endProgressCheck();
  if (rankQueryPending_) {
    progressCheck_ = ProgressCheck::Polling;
    progressWaitLeft_ = kProgressPollWait;
    return;
  }
  // No rank query is pending at this point, so the mall board is asked a second time and the check
  // is finished.
  askPlayerCentredMall();
  endProgressCheck();
}

}  // namespace zuvo
