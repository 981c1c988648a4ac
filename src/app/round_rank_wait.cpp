/*
 * Delays a finished round's text until its rank query answers or the frame allowance runs out,
 * with one pending line shared between callback and frame loop.
 */
#include "app/round_rank_wait.h"

#include "social/gp_manager.h"

namespace zuvo {

void RoundRankWait::roundEnded(const std::string& board, Line line) {
  flush();
  GPManager* gp = GPManager::Instance.get();
  if (!gp || board.empty() || !gp->IsUserAuthenticated()) {
    print_(line(std::nullopt));
    return;
  }
  waiting_ = std::make_shared<Waiting>();
  waiting_->line = std::move(line);
  // The rank query goes after the round's score report, so it sees that score.
  gp->requestBoardRank(board, [weak = std::weak_ptr<Waiting>(waiting_)](std::optional<int> rank) {
    if (const auto w = weak.lock()) {
      w->rank = rank;
      w->answered = true;
    }
  });
}

void RoundRankWait::afterFrame() {
  if (!waiting_) return;
  if (!waiting_->answered && ++waiting_->frames < kMaxFrames) return;
  flush();
}

void RoundRankWait::flush() {
  if (!waiting_) return;
  // Moved out first, so waiting_ is already empty while the line is printed, and a late answer
  // finds its weak pointer expired.
  const std::shared_ptr<Waiting> w = std::move(waiting_);
  print_(w->line(w->answered ? w->rank : std::nullopt));
}

}  // namespace zuvo
