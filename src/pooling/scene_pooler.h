#pragma once
// What the scene poolers share: the pooler of each class that woke last is
// its class's `current` (cleared when that pooler is destroyed, so users of a
// scene without one find none and skip); it makes `pooledAmount` inactive
// copies when it starts, and GetPooledObject hands out the first free copy
// or, when none is free and `willGrow`, a new active copy appended to the
// list. Copies keep the engine's names and live and die with the scene. The
// caller positions and activates what it gets.
//
// A pooler class supplies `const GameObject* templateForCopy()` (null when
// it has none) and `void prepareFree(GameObject&)` (what a reused copy gets
// before it is handed out).
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "pooling/copy_pool.h"

namespace zuvo {

// Switches a copy's rigid body kinematic and straight back, which stops it;
// nothing when the copy has no body.
void resetBody(GameObject& copy);

template <class Self>
class ScenePooler : public Component {
 public:
  static Ref<Self> current;

  int pooledAmount = 0;  // scene
  bool willGrow = true;
  CopyPool pooledObjects;

  ScenePooler() = default;
  // A copied pooler keeps its settings and makes copies of its own.
  ScenePooler(const ScenePooler& other)
      : Component(other), pooledAmount(other.pooledAmount), willGrow(other.willGrow) {}

  void Awake() override { current = static_cast<Self*>(this); }
  void Start() override { makeCopies(); }
  void OnDestroy() override {
    if (current.get() == this) current = nullptr;
  }

  // A free copy (inactive), a new one (active) or null.
  GameObject* GetPooledObject() {
    if (GameObject* free = pooledObjects.GetObj()) {
      self().prepareFree(*free);
      return free;
    }
    if (!willGrow || pooledObjects.destroyed()) return nullptr;
    const GameObject* source = self().templateForCopy();
    return source ? pooledObjects.append(*source, true) : nullptr;
  }

 protected:
  template <class T>
  static void describeShared(TypeBuilder<T>& b) {
    b.template field<int>("pooledAmount", &T::pooledAmount).template field<bool>("willGrow", &T::willGrow);
  }

  void makeCopies() {
    if (pooledAmount < 0) log::warn("pooling", gameObject().name() + ": pooledAmount " + std::to_string(pooledAmount) + " is negative; no copies made");
    for (int i = 0; i < pooledAmount; ++i) {
      const GameObject* source = self().templateForCopy();
      if (!source) {
        log::error("pooling", gameObject().name() + ": " + type().name + " has no template to copy; it hands out nothing");
        return;
      }
      pooledObjects.append(*source, false);
    }
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

template <class Self>
inline Ref<Self> ScenePooler<Self>::current;

}  // namespace zuvo
