#pragma once
// The tween engine module: owns the TweenManager and advances it once per
// frame in Phase::Tweens (after sequences) with the frame's scaled and
// unscaled deltas. Game code creates tweens through tween_api.h.
//
// Frame rule: a tween made in frame N first advances in frame N + 1, wherever
// in frame N it was made (an Update, a LateUpdate, a scene activation, between
// frames). The manager counts its own updates, so the module also starts each
// frame's count in Phase::Input with an update in which every bound tween is
// held still. Tweens made on manager() directly should take their options
// through bind(); an unbound one may see a zero-length advance at a frame's
// input phase.
//
// Lifetime: owned by the engine; tweens die with it. Scene loads do not touch
// the manager: a tween whose object was torn down dies at its next advance.
#include <memory>

#include "platform/core/engine.h"
#include "platform/tween/tween_manager.h"

namespace zuvo {

class TweenModule final : public EngineModule {
 public:
  explicit TweenModule(Engine& engine);
  ~TweenModule() override;
  TweenModule(const TweenModule&) = delete;
  TweenModule& operator=(const TweenModule&) = delete;

  TweenManager& manager();
  // `options` tied to `target`: frozen while it is inactive in the hierarchy,
  // killed silently once it is destroyed (doomed), on top of any target state
  // the options already had.
  TweenOptions bind(ObjectRef target, TweenOptions options) const;

 private:
  struct Core;
  std::shared_ptr<Core> core_;  // the phase handlers and bound tweens hold it weakly
};

}  // namespace zuvo
