/*
 * Keeps a fixed set of skid segments and recycles them by showing and hiding their renderers. A
 * marker asks for a free segment, writes its mesh and calls laid, which shows it and notes the
 * time; LateUpdate fades it and hides it at the end of its life, which frees it. The lists
 * pooledSkidmark, pooledMesh and laidAt_ share one index per segment.
 */
#include "vehicles/skid_pooler.h"

#include <algorithm>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "stage/mesh_settings.h"

namespace zuvo {

void SkidPooler::describe(TypeBuilder<SkidPooler>& b) {
  b.name("SkidPooler")
      .field("pooledAmount", &SkidPooler::pooledAmount)
      .field("skidMat", &SkidPooler::skidMat)
      .validate([](const SkidPooler& p, std::vector<std::string>& errors) {
        if (p.pooledAmount < 0) errors.push_back("pooledAmount must not be negative");
      });
}

void SkidPooler::Awake() { current = this; }

void SkidPooler::Start() {
  Engine& engine = Engine::current();
  // Clamped here as well, because a negative count cast to size_t would become a huge reservation.
  const int count = std::max(0, pooledAmount);
  pooledSkidmark.reserve(static_cast<size_t>(count));
  pooledMesh.reserve(static_cast<size_t>(count));
  laidAt_.assign(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    GameObject* segment = engine.createObject("skidmark_" + std::to_string(i));
    segment->addComponent<MeshFilter>();
    auto* renderer = segment->addComponent<MeshRenderer>();
    // Hidden means free, so every segment starts out available.
    renderer->setEnabled(false);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    Material& m = renderer->material();
    m.surface = SurfaceType::Transparent;
    m.color = skidMat;
    pooledMesh.emplace_back(segment->addComponent<MeshSettings>());
    pooledSkidmark.push_back(segment->ref());
  }
}

void SkidPooler::OnDestroy() {
  // Clears the reference only if it is still this pooler, so that a newer one that took over in
  // Awake stays registered.
  if (current.get() == this) current = nullptr;
}

int SkidPooler::freeIndex() const {
  for (size_t i = 0; i < pooledSkidmark.size(); ++i) {
    if (!inUse(i)) return static_cast<int>(i);
  }
  return -1;
}

// Looks up a segment without reserving it: until laid shows it, a second call returns the same
// one.
MeshSettings* SkidPooler::GetPooledMesh() const {
  const int i = freeIndex();
  return i < 0 ? nullptr : pooledMesh[static_cast<size_t>(i)].get();
}

GameObject* SkidPooler::GetPooledObject() const {
  const int i = freeIndex();
  return i < 0 ? nullptr : pooledSkidmark[static_cast<size_t>(i)].get();
}

bool SkidPooler::inUse(size_t i) const {
  const GameObject* o = pooledSkidmark[i].get();
  const MeshRenderer* r = o ? o->getComponent<MeshRenderer>() : nullptr;
  return !r || r->enabled();  // a segment without its renderer is never handed out
}

void SkidPooler::laid(GameObject& segment) {
  for (size_t i = 0; i < pooledSkidmark.size(); ++i) {
    if (pooledSkidmark[i].get() != &segment) continue;
    laidAt_[i] = Time::time();
    if (auto* r = segment.getComponent<MeshRenderer>()) {
      // The last fade left the alpha near zero, so the full colour is restored before the segment
      // is shown.
      r->material().color = skidMat;
      r->setEnabled(true);
    }
  }
}

void SkidPooler::LateUpdate() {
  // Each live segment fades from the marks' alpha to nothing over its life.
  const float now = Time::time();
  for (size_t i = 0; i < pooledSkidmark.size(); ++i) {
    GameObject* o = pooledSkidmark[i].get();
    auto* renderer = o ? o->getComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->enabled()) continue;
    // At 0.45 s, left is 0.5 and an alpha of 0.55 drops to 0.275; at 0.9 s, left reaches 0 and the
    // segment is hidden.
    const float left = 1 - (now - laidAt_[i]) / kLifespan;
    if (left <= 0) {
      renderer->setEnabled(false);  // free again
      continue;
    }
    renderer->material().color.a = skidMat.a * std::min(left, 1.0f);
  }
}

}  // namespace zuvo
