/*
 * Picks a time limit for stage rounds from the run options, and ends the active round through its
 * manager once the limit is reached.
 */
#include "app/round_cap.h"

#include "app/command_line.h"
#include "platform/core/log.h"
#include "platform/text/number_text.h"
#include "round/general_manager.h"

namespace zuvo {

RoundCap::RoundCap(const RunOptions& options) {
  if (!options.stage) return;
  if (options.maxRoundSeconds) seconds_ = options.maxRoundSeconds;
  else if (options.headless) seconds_ = kDefaultHeadlessRoundCap;
}

void RoundCap::afterFrame() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!seconds_ || !gm || !gm->roundActive || gm->gameOver || !(gm->time >= *seconds_)) return;
  log::info("app", "the round reached the cap of " + formatFloat(*seconds_) + " s; ending it");
  // Set before GameOver(), so that a round-end listener running inside that call already finds the
  // cap named as the cause.
  capping_ = true;
  gm->GameOver();
}

}  // namespace zuvo
