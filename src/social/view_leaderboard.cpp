/*
 * Handles a button that opens a leaderboard, with a countdown that blocks repeated presses. Start
 * saves the full delay and the scales, Click takes the lock and refills the countdown from that
 * saved delay, and Update runs it down and releases the lock.
 */
#include "social/view_leaderboard.h"

#include "common/round_collaborators.h"
#include "common/service_ids.h"
#include "platform/core/clock.h"
#include "round/general_manager.h"
#include "social/gp_manager.h"

namespace zuvo {

void ViewLeaderboard::describe(TypeBuilder<ViewLeaderboard>& b) {
  b.name("ViewLeaderboard")
      .field("leaderboard", &ViewLeaderboard::leaderboard)
      .field("clickDelay", &ViewLeaderboard::clickDelay)
      .field("showGlobalBoard", &ViewLeaderboard::showGlobalBoard)
      .message("Click", &ViewLeaderboard::Click)
      .message("SetLeaderboard", &ViewLeaderboard::SetLeaderboard);
}

void ViewLeaderboard::Start() {
  initDelay = clickDelay;
  startScale = transform().localScale();
  onClickScale = {startScale.x * 0.88f, startScale.y * 0.9f, startScale.z};
}

void ViewLeaderboard::Update() {
  // With a delay of 0.5 s and frames of 0.25 s, two frames subtract and the third finds zero and
  // unlocks.
  if (clickLock && clickDelay > 0) clickDelay -= Time::deltaTime();
  else clickLock = false;
}

std::string ViewLeaderboard::boardToOpen() const {
  // The test for a missing round manager keeps the next line from using a null instance, so scenes
  // without one open the global board.
  if (showGlobalBoard || !GeneralManager::Instance) return std::string(ServiceIds::leaderboard_global);
  return GeneralManager::Instance->getLeaderboardID();
}

void ViewLeaderboard::Click() {
  if (clickLock) return;
  clickLock = true;
  clickDelay = initDelay;
  roundSounds().MenuClick(false);
  transform().setLocalScale(onClickScale);
  transform().setLocalScale(startScale);
  if (GPManager* gp = GPManager::Instance.get()) gp->ShowLeaderBoardById(boardToOpen());
}

}  // namespace zuvo
