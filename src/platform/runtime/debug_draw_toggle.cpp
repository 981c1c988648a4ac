/*
 * Flips a flag on F3 and, while it is set, converts physics and navigation debug lines to the
 * renderer's line type. The installer gives the renderer a callback that shares the toggle with
 * the caller, so events fed to the returned object decide what is drawn.
 */
#include "platform/runtime/debug_draw_toggle.h"

#include <SDL.h>

#include "platform/navigation/navigation_api.h"
#include "platform/physics/physics_api.h"
#include "platform/render/render_module.h"

namespace zuvo {

namespace {

// Navigation edges: where the floor ends, and between two polygons.
const Color kNavBoundary(1, 0.5f, 0);
const Color kNavInner(0.2f, 0.6f, 1);

}  // namespace

void DebugDrawToggle::handleEvent(const SDL_Event& event) {
  // A held key sends repeats, which would make the view flicker on and off.
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F3)
    on_ = !on_;
}

void DebugDrawToggle::collectLines(std::vector<render::DebugLine>& out) const {
  if (!on_) return;
  for (const physics::DebugLine& l : Physics::debugLines()) out.push_back({l.from, l.to, l.color});
  for (const nav::DebugLine& l : Navigation::debugLines())
    out.push_back({l.a, l.b, l.boundary ? kNavBoundary : kNavInner});
}

std::shared_ptr<DebugDrawToggle> installDebugDraw(RenderModule& render) {
  auto toggle = std::make_shared<DebugDrawToggle>();
  render.setDebugLineSource([toggle](std::vector<render::DebugLine>& out) { toggle->collectLines(out); });
  return toggle;
}

}  // namespace zuvo
