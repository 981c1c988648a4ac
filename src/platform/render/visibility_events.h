#pragma once
// After culling: each renderer's visibility for this frame, and the
// OnBecameVisible / OnBecameInvisible hooks on the frames it flips. A hook
// goes to every live component of the renderer's object (disabled ones too,
// as messages do) and stops as soon as the object is destroyed or goes
// inactive; a renderer disabled or destroyed by an earlier hook gets nothing.
// Exceptions from a hook are logged and the rest still run.
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/frame_description.h"

namespace zuvo {

class Engine;

struct VisibilityFlip {
  SlotId renderer;
  bool visible;
};

// Updates the renderers' state from the frame result and puts the flips in
// `flips` (replaced, its storage kept). `owners` gives the renderer of each
// draw item; `undrawn` the active renderers that had nothing to draw (they
// count as unseen).
void updateVisibility(const Engine& engine, const std::vector<SlotId>& owners, const std::vector<SlotId>& undrawn,
                      const render::FrameResult& result, std::vector<VisibilityFlip>& flips);

// `receivers` is working storage the caller keeps between frames.
void deliverVisibilityHooks(const Engine& engine, const std::vector<VisibilityFlip>& flips,
                            std::vector<SlotId>& receivers);

}  // namespace zuvo
