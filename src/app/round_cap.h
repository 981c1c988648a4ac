#pragma once
// The longest round a --stage run allows: a round that reaches the cap ends
// the way a wreck would, and the round's results say so. Headless rounds
// that nothing wrecks would otherwise never end.
#include <optional>

namespace zuvo {

struct RunOptions;

class RoundCap {
 public:
  explicit RoundCap(const RunOptions& options);
  // A cap of `seconds` (none: rounds run until they end), as a replay recorded it.
  explicit RoundCap(std::optional<float> seconds) : seconds_(seconds) {}

  std::optional<float> seconds() const { return seconds_; }

  // Call between frames: ends the running round once it reached the cap.
  void afterFrame();
  // Whether the cap ended the round that just ended; call from the round-end listener.
  bool endedTheRound() const { return capping_; }
  // Call once the round's results are out.
  void roundReported() { capping_ = false; }

 private:
  std::optional<float> seconds_;
  bool capping_ = false;
};

}  // namespace zuvo
