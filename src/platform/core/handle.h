#pragma once
// Generation-checked handles to objects and components. A handle is a slot
// index plus a generation; once its target is freed the slot's generation
// moves on and the handle reads as empty. Handles resolve through the
// current engine, so they are safe to keep across frames and scene loads.
#include <cstdint>

namespace zuvo {

class GameObject;
class Component;

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = empty
  constexpr bool operator==(const SlotId&) const = default;
  constexpr bool empty() const { return generation == 0; }
};

namespace detail {
GameObject* resolveObject(SlotId id);
Component* resolveComponent(SlotId id);
SlotId slotOf(const GameObject* object);
SlotId slotOf(const Component* component);
}  // namespace detail

// A handle to a game object. Compares equal to nullptr once the object is freed.
class ObjectRef {
 public:
  constexpr ObjectRef() = default;
  constexpr ObjectRef(std::nullptr_t) {}
  ObjectRef(const GameObject* object) : id_(object ? detail::slotOf(object) : SlotId{}) {}
  explicit constexpr ObjectRef(SlotId id) : id_(id) {}

  GameObject* get() const { return id_.empty() ? nullptr : detail::resolveObject(id_); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // Two handles are equal when they name the same live object (or both are empty).
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  SlotId id() const { return id_; }

 private:
  SlotId id_;
};

// A handle to a component of type T (or a subclass).
template <typename T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(const T* component) : id_(component ? detail::slotOf(static_cast<const Component*>(component)) : SlotId{}) {}
  explicit constexpr Ref(SlotId id) : id_(id) {}

  T* get() const {
    if (id_.empty()) return nullptr;
    return dynamic_cast<T*>(detail::resolveComponent(id_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  SlotId id() const { return id_; }

 private:
  SlotId id_;
};

}  // namespace zuvo
