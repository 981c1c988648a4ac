#pragma once
// Items that fall due after a number of pumps and an amount of real time,
// taken out in the order they were added. Used by the back ends to hold
// requests or answers for their delay.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/services/service_backend.h"

namespace zuvo::services {

template <typename T>
class DueQueue {
 public:
  void add(T item, const PumpTime& since, const AnswerDelay& delay) {
    const uint32_t frames = std::max<uint32_t>(delay.frames, 1);
    items_.push_back({since.frame + frames, since.realUs + std::max<int64_t>(delay.realUs, 0), std::move(item)});
  }
  // Calls take(T&&) for every item due at `now`, oldest first, and drops
  // them. `take` must not add to this queue.
  template <typename F>
  void takeDue(const PumpTime& now, F&& take) {
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      Entry& e = items_[i];
      if (now.frame >= e.dueFrame && now.realUs >= e.dueUs) {
        take(std::move(e.item));
      } else {
        if (kept != i) items_[kept] = std::move(e);
        ++kept;
      }
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
  }
  // Every item regardless of its delay, oldest first.
  template <typename F>
  void takeAll(F&& take) {
    for (Entry& e : items_) take(std::move(e.item));
    items_.clear();
  }
  size_t size() const { return items_.size(); }

 private:
  struct Entry {
    uint64_t dueFrame;
    int64_t dueUs;
    T item;
  };
  std::vector<Entry> items_;
};

}  // namespace zuvo::services
