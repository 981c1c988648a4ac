/*
 * Runs an advert as a small state machine on times the caller passes in. A request stays Loading
 * until answerDue() settles it, and only a Loaded advert can be shown and then closed. FillPattern
 * keeps its own counts and touches no advert.
 */
#include "ads/house_advert.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

// NaN would pass through the clamp, so a non-finite rate fills everything instead.
void FillPattern::setRate(float rate) { rate_ = std::isfinite(rate) ? std::clamp(rate, 0.0f, 1.0f) : 1.0f; }

// At 0.5 the fills due run 1, 1, 2, 2, so requests 1 and 3 fill. Taking off 1e-6 keeps 0.1f,
// stored slightly above 0.1, from making 2 due at the tenth request.
bool FillPattern::next() {
  ++requests_;
  // Fill whenever the fills so far fall short of the rate's share (rounded up).
  const long long due = static_cast<long long>(std::ceil(static_cast<double>(rate_) * requests_ - 1e-6));
  if (fills_ >= due) return false;
  ++fills_;
  return true;
}

void HouseAdvert::request(const std::string& unitId, bool filled, float now, float loadSeconds) {
  unitId_ = unitId;
  error_.clear();
  filled_ = filled && !unitId.empty();
  state_ = AdvertState::Loading;
  answerAt_ = now + std::max(0.0f, loadSeconds);
}

bool HouseAdvert::answerDue(float now) {
  if (state_ != AdvertState::Loading || now < answerAt_) return false;
  if (filled_) {
    state_ = AdvertState::Loaded;
  } else {
    state_ = AdvertState::Failed;
    error_ = unitId_.empty() ? "no ad unit id" : "no fill";
  }
  return true;
}

void HouseAdvert::show(float now, float countdownSeconds) {
  if (!canShow()) return;
  state_ = AdvertState::Showing;
  countdownEnd_ = now + std::max(0.0f, countdownSeconds);
}

float HouseAdvert::countdownLeft(float now) const {
  return state_ == AdvertState::Showing ? std::max(0.0f, countdownEnd_ - now) : 0.0f;
}

bool HouseAdvert::close(float now) {
  if (state_ != AdvertState::Showing) return false;
  const bool earned = now >= countdownEnd_;
  // Leaving Showing makes a second close() return false, so one showing cannot earn twice.
  state_ = AdvertState::Empty;  // shown once
  return earned;
}

void HouseAdvert::destroy() {
  state_ = AdvertState::Empty;
  error_.clear();
}

}  // namespace zuvo
