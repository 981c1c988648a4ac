#pragma once
// Where a process-wide manager built in a later subsystem makes itself known
// to the code that calls it, by the interface it implements. The slot keeps a
// handle, so it reads empty once the provider is gone; the provider withdraws
// in OnDestroy so a slot never outlives its engine.
//
//   class PoolManager : public Component, public RoundPools {
//     void Awake() override { ServiceSlot<RoundPools>::provide(*this); }
//     void OnDestroy() override { ServiceSlot<RoundPools>::withdraw(*this); }
//   };
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace zuvo {

namespace detail {
// Every slot in use, so all of them can be emptied at once.
inline std::vector<Ref<Component>*>& allServiceSlots() {
  static std::vector<Ref<Component>*> slots;
  return slots;
}
}  // namespace detail

// Empties every service slot. A handle resolves through the current engine,
// so one left over from an engine that is gone could name an unrelated
// component of the next; whoever replaces the engine (a test, say) calls this.
inline void clearServiceSlots() {
  for (Ref<Component>* slot : detail::allServiceSlots()) *slot = Ref<Component>();
}

template <class I>
class ServiceSlot {
 public:
  // `provider` must implement I; the newest provider wins.
  static void provide(Component& provider) {
    if (!dynamic_cast<I*>(&provider)) {
      log::error("services", provider.type().name + " does not implement the service it offers");
      return;
    }
    slot() = Ref<Component>(&provider);
  }
  static void withdraw(const Component& provider) {
    if (slot().get() == &provider) slot() = Ref<Component>();
  }
  // The live provider, or null.
  static I* find() { return dynamic_cast<I*>(slot().get()); }

 private:
  static Ref<Component>& slot() {
    static Ref<Component> ref;
    [[maybe_unused]] static const bool listed = (detail::allServiceSlots().push_back(&ref), true);
    return ref;
  }
};

}  // namespace zuvo
