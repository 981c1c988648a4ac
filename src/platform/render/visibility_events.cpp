/*
 * Works in two steps: updateVisibility writes the new state to the live renderers and records the
 * changes, then deliverVisibilityHooks walks that record and calls the hooks. Slot ids are
 * resolved again before use, because a hook may destroy or disable objects.
 */
#include "platform/render/visibility_events.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/renderer_component.h"

namespace zuvo {
namespace {

// The cast does not check the component's type, so the ids passed in must belong to renderers.
Renderer* liveRenderer(const Engine& engine, SlotId id) {
  Component* c = engine.resolveComponent(id);
  return c && c->isActiveAndEnabled() ? static_cast<Renderer*>(c) : nullptr;
}

void flip(Renderer& r, bool visible, std::vector<VisibilityFlip>& out) {
  // An unchanged renderer records nothing, so hooks run on changes and not every frame.
  if (r.isVisible() == visible) return;
  r.setVisibleState(visible);
  out.push_back({r.slot(), visible});
}

void callHook(Component& c, bool visible) {
  const char* hook = visible ? "OnBecameVisible" : "OnBecameInvisible";
  try {
    if (visible) c.OnBecameVisible();
    else c.OnBecameInvisible();
  } catch (const std::exception& e) {
    log::error("engine", c.type().name + "." + hook + " threw " + typeid(e).name() + ": " + e.what());
  } catch (...) {
    log::error("engine", c.type().name + "." + hook + " threw");
  }
}

}  // namespace

void updateVisibility(const Engine& engine, const std::vector<SlotId>& owners, const std::vector<SlotId>& undrawn,
                      const render::FrameResult& result, std::vector<VisibilityFlip>& flips) {
  flips.clear();
  for (size_t i = 0; i < owners.size(); ++i)
    if (Renderer* r = liveRenderer(engine, owners[i])) flip(*r, result.visible(i), flips);
  for (SlotId id : undrawn)
    if (Renderer* r = liveRenderer(engine, id)) flip(*r, false, flips);
}

void deliverVisibilityHooks(const Engine& engine, const std::vector<VisibilityFlip>& flips,
                            std::vector<SlotId>& receivers) {
  for (const VisibilityFlip& f : flips) {
    Renderer* r = liveRenderer(engine, f.renderer);
    // An earlier hook may have disabled this renderer, or its state may no longer match the
    // record, and then the event would be out of date.
    if (!r || r->isVisible() != f.visible) continue;
    const ObjectRef object = r->gameObject().ref();
    // The ids are copied first, since a hook may add or remove components while the loop runs.
    receivers.clear();
    for (const auto& c : r->gameObject().components()) receivers.push_back(c->slot());
    for (SlotId id : receivers) {
      GameObject* o = object.get();
      if (!o || o->isDoomed() || !o->activeInHierarchy()) break;
      Component* c = engine.resolveComponent(id);
      if (c && !c->isDoomed()) callHook(*c, f.visible);
    }
  }
}

}  // namespace zuvo
