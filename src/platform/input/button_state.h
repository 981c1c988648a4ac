#pragma once
// Held / went down / went up for one key or button within the current frame.
//
// A press and release inside one frame still shows as held for that frame and
// comes up in the next, so a zero-length tap (a scripted one, or a fast click)
// is never lost. Cost: trivial. Value type.
namespace zuvo {

struct ButtonState {
  bool held = false;
  bool down = false;  // became held this frame
  bool up = false;    // stopped being held this frame
};

class ButtonTracker {
 public:
  const ButtonState& state() const { return state_; }
  // Clears the edges of the last frame and applies a release that was delayed.
  void beginFrame() {
    state_.down = state_.up = false;
    if (releasePending_) {
      releasePending_ = false;
      state_.held = false;
      state_.up = true;
    }
  }
  void press() {
    releasePending_ = false;
    if (state_.held) return;
    state_.held = true;
    state_.down = true;
  }
  void release() {
    if (!state_.held || releasePending_) return;
    if (state_.down) {
      releasePending_ = true;  // pressed this very frame: let it be seen held once
      return;
    }
    state_.held = false;
    state_.up = true;
  }
  void set(bool pressed) { pressed ? press() : release(); }

 private:
  ButtonState state_;
  bool releasePending_ = false;
};

}  // namespace zuvo
