#pragma once
// Owning storage behind generation-checked handles. Slots are reused LIFO, so
// the same sequence of operations always yields the same handles. Iteration is
// in slot order. Items are heap objects: their addresses stay put while alive.
#include <cstdint>
#include <memory>
#include <vector>

namespace zuvo::physics::detail {

template <class T, class Id>
class SlotMap {
 public:
  Id insert(std::unique_ptr<T> item) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = uint32_t(slots_.size());
      slots_.push_back({});
    }
    slots_[slot].item = std::move(item);
    ++count_;
    return Id{slot, slots_[slot].generation};
  }

  T* get(Id id) const {
    if (id.isNull() || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.generation == id.generation ? s.item.get() : nullptr;
  }

  // Removes the item and retires the handle; null for a stale handle.
  std::unique_ptr<T> take(Id id) {
    if (!get(id)) return nullptr;
    Slot& s = slots_[id.slot];
    std::unique_ptr<T> out = std::move(s.item);
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.slot);
    --count_;
    return out;
  }

  template <class F>
  void forEach(F&& f) const {
    for (const Slot& s : slots_)
      if (s.item) f(*s.item);
  }

  size_t size() const { return count_; }

  void clear() {
    slots_.clear();
    free_.clear();
    count_ = 0;
  }

 private:
  struct Slot {
    std::unique_ptr<T> item;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t count_ = 0;
};

}  // namespace zuvo::physics::detail
