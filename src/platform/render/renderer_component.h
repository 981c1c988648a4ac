#pragma once
// The base of the components that put a surface in the frame (MeshRenderer,
// SpriteRenderer, TextMesh): the visibility the render module keeps for it.
// After culling each frame, a renderer seen by at least one camera (frustum
// and culling mask) is visible; when that flips, every component of its
// object gets OnBecameVisible / OnBecameInvisible once. A renderer that is
// disabled or whose object goes inactive becomes invisible silently.
#include "platform/core/component.h"
#include "platform/render/per_instance.h"

namespace zuvo {

class Renderer : public Component {
 public:
  bool isVisible() const { return *visible_; }
  // Subclasses that override OnDisable call this one.
  void OnDisable() override { *visible_ = false; }

  // Render module side: the state after this frame's culling.
  void setVisibleState(bool visible) { *visible_ = visible; }

 private:
  PerInstance<bool> visible_;
};

}  // namespace zuvo
