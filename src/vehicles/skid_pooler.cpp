#include "vehicles/skid_pooler.h"

#include <algorithm>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "pooling/object_destroyer.h"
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
  const int count = std::max(0, pooledAmount);
  pooledSkidmark.reserve(static_cast<size_t>(count));
  pooledMesh.reserve(static_cast<size_t>(count));
  laidAt_.assign(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    GameObject* segment = engine.createObject("skidmark_" + std::to_string(i));
    segment->setActive(false);
    segment->addComponent<MeshFilter>();
    auto* renderer = segment->addComponent<MeshRenderer>();
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    Material& m = renderer->material();
    m.surface = SurfaceType::Transparent;
    m.color = skidMat;
    segment->addComponent<ObjectDestroyer>()->lifespan = kLifespan;
    pooledMesh.emplace_back(segment->addComponent<MeshSettings>());
    pooledSkidmark.push_back(segment->ref());
  }
}

void SkidPooler::OnDestroy() {
  if (current.get() == this) current = nullptr;
}

int SkidPooler::freeIndex() const {
  for (size_t i = 0; i < pooledSkidmark.size(); ++i) {
    const GameObject* o = pooledSkidmark[i].get();
    if (o && !o->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

MeshSettings* SkidPooler::GetPooledMesh() const {
  const int i = freeIndex();
  return i < 0 ? nullptr : pooledMesh[static_cast<size_t>(i)].get();
}

GameObject* SkidPooler::GetPooledObject() const {
  const int i = freeIndex();
  return i < 0 ? nullptr : pooledSkidmark[static_cast<size_t>(i)].get();
}

void SkidPooler::laid(GameObject& segment) {
  for (size_t i = 0; i < pooledSkidmark.size(); ++i)
    if (pooledSkidmark[i].get() == &segment) laidAt_[i] = Time::time();
}

void SkidPooler::LateUpdate() {
  // Each live segment fades from the marks' alpha to nothing over its life.
  const float now = Time::time();
  for (size_t i = 0; i < pooledSkidmark.size(); ++i) {
    GameObject* o = pooledSkidmark[i].get();
    if (!o || !o->activeSelf()) continue;
    auto* renderer = o->getComponent<MeshRenderer>();
    if (!renderer) continue;
    const float left = std::clamp(1 - (now - laidAt_[i]) / kLifespan, 0.0f, 1.0f);
    renderer->material().color.a = skidMat.a * left;
  }
}

}  // namespace zuvo
