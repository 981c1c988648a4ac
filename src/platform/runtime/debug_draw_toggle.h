#pragma once
// The debug view behind F3: while on, every frame draws the physics world's
// lines (collider outlines, contact normals, wheel rays and rims) and the
// navigation mesh's edges as thin lines over the scene. Off at start; each
// F3 press flips it, key repeats and releases do not. The window's event
// pump feeds it (window_events.h), so it works in windowed runs only.
//
// Cost while on: the lines are built anew each frame (Physics::debugLines,
// Navigation::debugLines). Nothing while off.
#include <memory>
#include <vector>

#include "platform/render/frame_description.h"

union SDL_Event;

namespace zuvo {

class RenderModule;

class DebugDrawToggle {
 public:
  bool on() const { return on_; }
  // Flips on an F3 press; every other event is ignored.
  void handleEvent(const SDL_Event& event);
  // Appends this frame's physics and navigation lines when on, nothing when off.
  void collectLines(std::vector<render::DebugLine>& out) const;

 private:
  bool on_ = false;
};

// A toggle, off, whose lines `render` draws every frame. The render module
// keeps a share of it, so it lives as long as either holder.
std::shared_ptr<DebugDrawToggle> installDebugDraw(RenderModule& render);

}  // namespace zuvo
