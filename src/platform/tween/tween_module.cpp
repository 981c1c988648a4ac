#include "platform/tween/tween_module.h"

namespace zuvo {

struct TweenModule::Core {
  TweenManager manager;
  bool counting = false;  // inside the frame-start update: bound tweens hold still
};

namespace {
double seconds(int64_t us) { return static_cast<double>(us) / Clock::kMicros; }

TargetState objectState(const ObjectRef& target) {
  const GameObject* o = target.get();
  if (!o || o->isDoomed()) return TargetState::Gone;
  return o->activeInHierarchy() ? TargetState::Active : TargetState::Inactive;
}
}  // namespace

TweenModule::TweenModule(Engine& engine) : core_(std::make_shared<Core>()) {
  // The engine cannot drop a handler; a replaced module leaves dead ones behind.
  const std::weak_ptr<Core> weak = core_;
  engine.addPhaseHandler(Phase::Input, [weak] {
    const auto core = weak.lock();
    if (!core) return;
    // Only moves the manager's update count on, so that tweens made after
    // last frame's update are one update old by this frame's.
    core->counting = true;
    core->manager.update(0, 0);
    core->counting = false;
  });
  engine.addPhaseHandler(Phase::Tweens, [weak, &clock = engine.clock()] {
    if (const auto core = weak.lock()) core->manager.update(seconds(clock.frameDeltaUs), seconds(clock.unscaledDeltaUs));
  });
}

TweenModule::~TweenModule() = default;

TweenManager& TweenModule::manager() { return core_->manager; }

TweenOptions TweenModule::bind(ObjectRef target, TweenOptions options) const {
  options.targetState = [weak = std::weak_ptr<Core>(core_), target, own = std::move(options.targetState)] {
    const auto core = weak.lock();
    const TargetState mine = core ? objectState(target) : TargetState::Gone;
    const TargetState theirs = own ? own() : TargetState::Active;
    if (mine == TargetState::Gone || theirs == TargetState::Gone) return TargetState::Gone;
    if (core->counting || mine == TargetState::Inactive || theirs == TargetState::Inactive) return TargetState::Inactive;
    return TargetState::Active;
  };
  return options;
}

}  // namespace zuvo
