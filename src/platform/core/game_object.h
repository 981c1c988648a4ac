#pragma once
// A game object: name, tag, layer, an own active flag, a transform and a list
// of components. Objects are created and freed by the Engine; keep an
// ObjectRef, never a raw pointer, past the current call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace zuvo {

class Engine;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  // Tags come from a fixed table; an unknown tag is logged and ignored.
  void setTag(std::string_view tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);  // 0..31, others logged and ignored

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Immediate: enable/disable hooks run depth-first on every component whose
  // effective state changes. Re-setting the current state does nothing.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // True once destroyed: no more hooks, messages or lookups; freed at the next flush.
  bool isDoomed() const { return doomed_; }
  // True for template assets (never awake) and for objects still being built.
  bool isDormant() const { return dormant_; }
  bool isPersistent() const;  // survives scene loads (marked on its root)
  ObjectRef ref() const { return ObjectRef(this); }
  uint64_t serial() const { return serial_; }
  SlotId slot() const { return slot_; }

  // --- Components ---------------------------------------------------------
  // Adds a component. On an active object it wakes and enables inside the call.
  template <typename T>
  T* addComponent();
  Component* addComponent(const TypeInfo& type);
  // Including disabled ones; skips doomed ones.
  template <typename T> T* getComponent() const;
  template <typename T> std::vector<T*> getComponents() const;
  // Depth-first, self first; active objects only unless asked.
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // Self, then parents.
  template <typename T> T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- Messages -------------------------------------------------------------------
  void sendMessage(std::string_view name, MessageArg arg = {}, SendOptions options = SendOptions::DontRequireReceiver);
  void sendMessage(MessageId id, MessageArg arg = {}, SendOptions options = SendOptions::DontRequireReceiver);
  // To this object and every active descendant.
  void broadcastMessage(std::string_view name, MessageArg arg = {}, SendOptions options = SendOptions::DontRequireReceiver);
  // To this object and every ancestor.
  void sendMessageUpwards(std::string_view name, MessageArg arg = {}, SendOptions options = SendOptions::DontRequireReceiver);

  Engine& engine() const { return engine_; }

 private:
  friend class Engine;
  friend class Transform;
  friend struct SceneAccess;
  GameObject(Engine& engine, std::string name);

  template <typename T, typename Visit>
  void visitChildren(bool includeInactive, Visit&& visit) const;

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = true;
  bool doomed_ = false;
  bool destroyHooksRun_ = false;  // the flush ran its disable and destroy hooks
  bool persistentRoot_ = false;
  uint64_t serial_ = 0;
  SlotId slot_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

// --- Template definitions ----------------------------------------------------------

template <typename T>
T* GameObject::addComponent() {
  return static_cast<T*>(addComponent(typeInfoOf<T>()));
}

template <typename T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (c->isDoomed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->isDoomed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <typename T, typename Visit>
void GameObject::visitChildren(bool includeInactive, Visit&& visit) const {
  // Returns false from `visit` to stop.
  struct Walker {
    static bool walk(const GameObject& o, bool inactive, Visit& v) {
      if (o.isDoomed() || (!inactive && !o.activeInHierarchy())) return true;
      if (!v(o)) return false;
      for (Transform* child : o.transform().children()) {
        if (!walk(child->gameObject(), inactive, v)) return false;
      }
      return true;
    }
  };
  Walker::walk(*this, includeInactive, visit);
}

template <typename T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  visitChildren<T>(includeInactive, [&](const GameObject& o) {
    found = o.getComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  visitChildren<T>(includeInactive, [&](const GameObject& o) {
    for (T* t : o.getComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <typename T>
T* GameObject::getComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* c = t->gameObject().getComponent<T>()) return c;
  }
  return nullptr;
}

template <typename T> T* Component::getComponent() const { return object_->getComponent<T>(); }
template <typename T> T* Component::getComponentInChildren(bool includeInactive) const {
  return object_->getComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::getComponentInParent() const { return object_->getComponentInParent<T>(); }

}  // namespace zuvo
