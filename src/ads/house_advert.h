#pragma once
// The game's own full-screen adverts, standing in for an advertising network
// (no network, no tracking). A request is answered `loadSeconds` of real time
// later, filled or not as a FillPattern decides; a filled advert can be shown
// once, counts its countdown down while it shows and is closed by the player
// (or by itself in unattended runs). A rewarded advert earns its reward only
// when closed after the countdown. The model knows nothing of the engine: the
// advert manager feeds it the real time and turns its answers into effects.
#include <string>

namespace zuvo {

enum class AdvertState { Empty, Loading, Loaded, Failed, Showing };

// Fills `rate` of the requests (0..1), spread evenly and the same in every
// run: with 0.5 every second request is filled, the first one included.
class FillPattern {
 public:
  explicit FillPattern(float rate = 1) : rate_(rate) {}
  void setRate(float rate);
  float rate() const { return rate_; }
  bool next();

 private:
  float rate_ = 1;
  long long requests_ = 0;
  long long fills_ = 0;
};

class HouseAdvert {
 public:
  // Forgets any held advert and asks for a new one for `unitId`; an empty id
  // will answer failure.
  void request(const std::string& unitId, bool filled, float now, float loadSeconds);
  // True once, in the first call at or after the answer time: the state is
  // then Loaded or Failed.
  bool answerDue(float now);
  bool canShow() const { return state_ == AdvertState::Loaded; }
  void show(float now, float countdownSeconds);
  float countdownLeft(float now) const;
  bool countdownDone(float now) const { return state_ == AdvertState::Showing && countdownLeft(now) <= 0; }
  // Ends the showing; true when its countdown had run out (a reward is earned).
  bool close(float now);
  void destroy();

  AdvertState state() const { return state_; }
  const std::string& error() const { return error_; }
  const std::string& unitId() const { return unitId_; }

 private:
  AdvertState state_ = AdvertState::Empty;
  std::string unitId_;
  std::string error_;
  bool filled_ = false;
  float answerAt_ = 0;
  float countdownEnd_ = 0;
};

}  // namespace zuvo
