#pragma once
// Named delayed and repeating calls on components, in game time. Due calls
// fire after the update phase, by due time then scheduling order; a call
// scheduled during that phase fires next frame at the earliest. A repeat
// fires at most once per frame, dropping missed ticks. While the owner's
// object is inactive, due ticks are not delivered (a one-shot is consumed, a
// repeat skips) but the call stays scheduled. Destroying the owner cancels.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/message.h"

namespace zuvo {

class Component;
struct Clock;

class InvokeScheduler {
 public:
  void schedule(Component& owner, MessageId name, int64_t firstUs, int64_t periodUs, bool repeating, int64_t nowUs);
  bool isPending(const Component& owner, MessageId name) const;
  bool isPending(const Component& owner) const;
  void cancel(const Component& owner, MessageId name);
  void cancelAll(const Component& owner);
  // Fires what is due at `nowUs`.
  void fireDue(int64_t nowUs);
  size_t size() const { return calls_.size(); }

 private:
  struct Call {
    int64_t dueUs;
    uint64_t order;  // scheduling order
    SlotId owner;
    MessageId name;
    int64_t periodUs;
    bool repeating;
    bool cancelled;
  };
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 1;
};

}  // namespace zuvo
