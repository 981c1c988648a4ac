/*
 * Forwards a component's requests to the engine, its schedulers and the owning object, turning
 * seconds into game-time microseconds on the way. The calls go through object_, which
 * Engine::attach sets, so they must not be made from a constructor. Once a component is doomed, it
 * can no longer schedule named calls or start sequences.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/invoke_scheduler.h"
#include "platform/core/log.h"
#include "platform/core/sequence_scheduler.h"

namespace zuvo {

namespace {
int64_t micros(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(static_cast<double>(seconds) * Clock::kMicros + 0.5);
}
}  // namespace

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  // A dormant object only stores the flag; Engine::awaken delivers the hooks later, from whatever
  // value it then holds.
  if (!doomed_ && !object_->isDormant()) object_->engine().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !doomed_ && object_->activeInHierarchy(); }

void Component::sendMessage(std::string_view name, MessageArg arg, SendOptions options) {
  object_->sendMessage(name, std::move(arg), options);
}

void Component::invoke(std::string_view name, float delaySeconds) {
  if (doomed_) return;
  Engine& e = object_->engine();
  e.invokes().schedule(*this, MessageId(name), micros(delaySeconds), 0, false, e.clock().gameNowUs);
}

void Component::invokeRepeating(std::string_view name, float firstSeconds, float periodSeconds) {
  if (doomed_) return;
  Engine& e = object_->engine();
  int64_t period = periodSeconds > 0 ? micros(periodSeconds) : 0;
  // The repeat flag is passed apart from the period, so a period of zero or less is still
  // scheduled as repeating, with period 0.
  e.invokes().schedule(*this, MessageId(name), micros(firstSeconds), period, true, e.clock().gameNowUs);
}

bool Component::isInvoking(std::string_view name) const { return object_->engine().invokes().isPending(*this, MessageId(name)); }
bool Component::isInvoking() const { return object_->engine().invokes().isPending(*this); }
void Component::cancelInvoke(std::string_view name) { object_->engine().invokes().cancel(*this, MessageId(name)); }
void Component::cancelInvoke() { object_->engine().invokes().cancelAll(*this); }

SequenceId Component::startCoroutine(Task task) {
  if (doomed_ || !object_->activeInHierarchy()) {
    log::warn("sequence", "'" + type().name + "' on inactive or destroyed '" + object_->name() +
                              "' cannot start a sequence");
    return 0;
  }
  return object_->engine().sequences().start(*this, std::move(task));
}

void Component::stopCoroutine(SequenceId id) { object_->engine().sequences().stop(id); }
void Component::stopAllCoroutines() { object_->engine().sequences().stopAllOf(*this); }

}  // namespace zuvo
