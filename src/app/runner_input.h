#pragma once
// The input the runner plays into the game between frames. Every source (a
// script file, the built-in driver, the restart taps) queues its events here,
// and the runner hands them over in one batch just before the next frame, so
// no source replaces another's events.
//
// A script file (--input) plays on real time, counted from the moment the
// runner starts it: a pause (time scale 0) does not stop it, so a script can
// pause the round and resume it again.
#include <cstdint>

#include "platform/input/input_script.h"

namespace zuvo {

class InputModule;

class InputQueue {
 public:
  void push(const ScriptEvent& event);
  // Plays everything queued in the coming frame's input phase, in queue order.
  void deliver(InputModule& input);

 private:
  InputScript pending_;
};

class RealTimeScript {
 public:
  RealTimeScript(InputScript script, int64_t startRealUs) : script_(std::move(script)), startUs_(startRealUs) {}
  // Queues the events due by `realNowUs` (the coming frame's real time).
  void feed(int64_t realNowUs, InputQueue& queue);
  bool finished() const { return next_ >= script_.events.size(); }

 private:
  InputScript script_;
  size_t next_ = 0;
  int64_t startUs_;
};

}  // namespace zuvo
