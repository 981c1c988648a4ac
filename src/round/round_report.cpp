/*
 * Keeps one listener in a function-local static, and drops a report when none is set.
 */
#include "round/round_report.h"

namespace zuvo {

namespace {
RoundEndListener& listener() {
  static RoundEndListener l;
  return l;
}
}  // namespace

void setRoundEndListener(RoundEndListener l) { listener() = std::move(l); }

void reportRoundEnd(const RoundReport& report) {
  if (listener()) listener()(report);
}

}  // namespace zuvo
