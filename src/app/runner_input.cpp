/*
 * Holds input events from any source until the runner delivers them as one batch, with a script
 * releasing its own by real time.
 */
#include "app/runner_input.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/input/input_module.h"

namespace zuvo {

void InputQueue::push(const ScriptEvent& event) {
  pending_.events.push_back(event);
  // The event is already due, so its script time must not delay it further.
  pending_.events.back().time = 0;
}

void InputQueue::deliver(InputModule& input) {
  if (pending_.events.empty()) return;
  input.playEvents(pending_.events);
  pending_.events.clear();  // keeps its storage for the next frame's events
}

void RealTimeScript::feed(int64_t realNowUs, InputQueue& queue) {
  while (next_ < script_.events.size()) {
    const ScriptEvent& e = script_.events[next_];
    const int64_t dueUs = startUs_ + static_cast<int64_t>(std::llround(e.time * Clock::kMicros));
    // Later entries wait behind this one, keeping list order.
    if (dueUs > realNowUs) break;
    queue.push(e);
    ++next_;
  }
}

}  // namespace zuvo
