#pragma once
// Component: the base of every behaviour and engine component attached to a
// game object. Hooks are public virtuals named as the game calls them; the
// frame loop calls Update/FixedUpdate/LateUpdate only on classes that
// override them (see typeInfoOf).
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/handle.h"
#include "platform/core/message.h"
#include "platform/core/sequence.h"
#include "platform/core/type_info.h"

namespace zuvo {

class GameObject;
class Transform;
class Task;
struct Collision;
class Collider;

class Component {
 public:
  Component() = default;
  // Copies keep only what a template copy should: the enabled flag. Engine
  // bookkeeping (slots, lifecycle state) starts fresh.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // --- Hooks ---------------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Engine-side hook: the component was doomed (destroyed, or its object was).
  // Engine components leave physics, navigation and rendering here, at once.
  virtual void onDoom() {}

  // --- State ---------------------------------------------------------------
  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and not doomed.
  bool isActiveAndEnabled() const;
  bool isDoomed() const { return doomed_; }
  const TypeInfo& type() const { return *type_; }
  uint64_t serial() const { return serial_; }
  SlotId slot() const { return slot_; }

  // --- Lookups on the own object -------------------------------------------
  template <typename T> T* getComponent() const;
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* getComponentInParent() const;

  // --- Messages ------------------------------------------------------------
  void sendMessage(std::string_view name, MessageArg arg = {},
                   SendOptions options = SendOptions::DontRequireReceiver);

  // --- Named delayed calls (game time) ----------------------------------------
  // `name` must be a parameterless message registered by the class.
  void invoke(std::string_view name, float delaySeconds);
  void invokeRepeating(std::string_view name, float firstSeconds, float periodSeconds);
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;
  void cancelInvoke(std::string_view name);
  void cancelInvoke();

  // --- Timed sequences ---------------------------------------------------------
  // Runs `task` to its first wait now. Returns 0 when the object is inactive
  // (the sequence is not started, as an inactive object cannot run one).
  SequenceId startCoroutine(Task task);
  void stopCoroutine(SequenceId id);
  void stopAllCoroutines();

 private:
  friend class Engine;
  friend class GameObject;
  friend struct SceneAccess;
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  SlotId slot_;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  bool doomed_ = false;
  bool pendingStart_ = false;
};

namespace detail {
template <typename T>
uint32_t hookMaskOf() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  return mask;
}
}  // namespace detail

template <typename T>
const TypeInfo& typeInfoOf() {
  static_assert(std::is_base_of_v<Component, T>);
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = demangledName(typeid(T).name());
    t.hooks = detail::hookMaskOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
      t.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    if constexpr (Describable<T>) {
      TypeBuilder<T> b(t);
      T::describe(b);
    }
    return t;
  }();
  return info;
}

}  // namespace zuvo
