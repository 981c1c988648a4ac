#pragma once
// The render module's lists of the components it draws, lights and animates.
// Components join as they enable (and when a module is created after them);
// entries are handles kept in creation order, so a destroyed component simply
// drops out and the frame never depends on addresses. Cost per frame: one
// handle resolve per entry.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"

namespace zuvo {

class Camera;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
class Light;
class ParticleSystem;
class LineRenderer;
class Animation;

template <typename T>
class TrackedList {
 public:
  // Adds `c` once (a second add does nothing).
  void add(const T& c) {
    const uint64_t serial = c.serial();
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, uint64_t s) { return e.serial < s; });
    if (it != entries_.end() && it->serial == serial) return;
    entries_.insert(it, {serial, c.slot()});
  }

  // The live, active and enabled ones in creation order; forgets freed ones.
  void collect(const Engine& engine, std::vector<T*>& out) {
    out.clear();
    std::erase_if(entries_, [&](const Entry& e) {
      Component* c = engine.resolveComponent(e.slot);
      if (!c) return true;
      if (c->isActiveAndEnabled()) out.push_back(static_cast<T*>(c));
      return false;
    });
  }

  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t serial;
    SlotId slot;
  };
  std::vector<Entry> entries_;
};

struct RenderRegistry {
  TrackedList<Camera> cameras;
  TrackedList<MeshRenderer> meshRenderers;
  TrackedList<SpriteRenderer> sprites;
  TrackedList<TextMesh> texts;
  TrackedList<Light> lights;
  TrackedList<ParticleSystem> particles;
  TrackedList<LineRenderer> lines;
  TrackedList<Animation> animations;
};

}  // namespace zuvo
