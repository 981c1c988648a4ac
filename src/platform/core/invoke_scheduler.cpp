/*
 * Keeps delayed and repeating calls in one flat vector and fires them by due time. Scheduling
 * appends an entry and cancelling only marks it; fireDue collects the due entries, runs them and
 * erases the marked ones last. Owners are held as slot ids and resolved just before each call, so
 * an entry may outlive its component.
 */
#include "platform/core/invoke_scheduler.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace zuvo {

void InvokeScheduler::schedule(Component& owner, MessageId name, int64_t firstUs, int64_t periodUs, bool repeating,
                               int64_t nowUs) {
  const MessageHandler* h = owner.type().findMessage(name);
  // Refusing names without a parameterless handler here lets fireDue use its own lookup without a
  // null check.
  if (!h || h->param != MessageKind::None) {
    log::warn("invoke", "'" + owner.type().name + "' has no parameterless method '" + name.name() + "' to call");
    return;
  }
  if (repeating && periodUs <= 0) {
    log::warn("invoke", "repeat period of '" + name.name() + "' is not positive: it fires once per frame");
  }
  // A negative first delay counts as zero, so the call is due at once.
  calls_.push_back({nowUs + std::max<int64_t>(firstUs, 0), nextOrder_++, owner.slot(), name, periodUs, repeating, false});
}

bool InvokeScheduler::isPending(const Component& owner, MessageId name) const {
  // Entries of a doomed owner can stay in the vector until they come due, so they are ruled out
  // here.
  if (owner.isDoomed()) return false;
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner.slot() && c.name == name; });
}

bool InvokeScheduler::isPending(const Component& owner) const {
  if (owner.isDoomed()) return false;
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.owner == owner.slot(); });
}

void InvokeScheduler::cancel(const Component& owner, MessageId name) {
  for (auto& c : calls_)
    if (c.owner == owner.slot() && c.name == name) c.cancelled = true;
}

void InvokeScheduler::cancelAll(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == owner.slot()) c.cancelled = true;
}

void InvokeScheduler::fireDue(int64_t nowUs) {
  // Only calls scheduled before this phase may fire now.
  const uint64_t phaseStart = nextOrder_;
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && c.order < phaseStart && c.dueUs <= nowUs) due.push_back(i);
  }
  // Equal due times fall back to scheduling order, which is unique, so the firing order is fully
  // determined.
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (calls_[a].dueUs != calls_[b].dueUs) return calls_[a].dueUs < calls_[b].dueUs;
    return calls_[a].order < calls_[b].order;
  });
  // Copy the due calls: handlers may schedule more and grow the vector.
  std::vector<std::pair<size_t, Call>> firing;
  firing.reserve(due.size());
  for (size_t i : due) firing.emplace_back(i, calls_[i]);

  for (auto& [index, call] : firing) {
    Call& live = calls_[index];
    if (live.cancelled) continue;  // cancelled by an earlier call this phase
    Component* owner = detail::resolveComponent(call.owner);
    if (!owner || owner->isDoomed()) {
      live.cancelled = true;
      continue;
    }
    // The entry is updated before the handler runs. The handler may grow calls_, which would leave
    // `live` dangling, or cancel its own repeat, which must not be overwritten.
    if (call.repeating) {
      int64_t next = call.dueUs + std::max<int64_t>(call.periodUs, 1);
      // Missed ticks are skipped but the rhythm is kept: due 1000, period 300 and now 1700 give
      // 1700 + 300 - 700 % 300 = 1900, still a multiple of 300 after 1000.
      if (next <= nowUs) next = call.periodUs > 0 ? nowUs + call.periodUs - (nowUs - call.dueUs) % call.periodUs : nowUs + 1;
      live.dueUs = next;
    } else {
      live.cancelled = true;
    }
    if (!owner->gameObject().activeInHierarchy()) continue;
    const MessageHandler* h = owner->type().findMessage(call.name);
    // An exception is logged and ends only this call; the remaining due calls still fire.
    try {
      h->call(*owner, MessageArg{});
    } catch (const std::exception& e) {
      log::error("invoke", owner->type().name + "." + call.name.name() + " threw: " + e.what());
    } catch (...) {
      log::error("invoke", owner->type().name + "." + call.name.name() + " threw");
    }
  }
  // Erasing only after the loop keeps the indexes in `firing` valid.
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace zuvo
