/*
 * Keeps animated values in reusable slots and moves each one along its own timeline once per
 * update. Creation wraps a getter and setter in a track, cleans up the options and appends the
 * slot to the run order. An update asks the target state first, then spends the delay, captures
 * the start value and turns the position into a loop number and eased progress for the track to
 * write. Reaching the end or the start runs a callback, which may call back into the manager. For
 * that reason a kill only marks the slot, and the slot is emptied once no update or callback is on
 * the stack.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/tween/tween_track.h"

namespace zuvo {

// State of one slot. The generation outlives the tween in it; everything else is reset when the
// slot is reused.
struct TweenManager::Tween {
  std::uint32_t generation = 1;
  bool alive = false;
  std::uint64_t born = 0;  // value of updates_ when created
  std::unique_ptr<tween_detail::TweenTrack> track;
  TweenOptions options;
  double duration = 0, delay = 0;
  double delayElapsed = 0;
  double position = 0;  // seconds into the timeline, all loops
  bool started = false;  // start value captured
  bool playing = false;
  bool backwards = false;
  bool completed = false;
  // Set while this tween's onComplete runs, so that a rewind or restart made from inside it does
  // not also fire onRewind.
  bool inOwnComplete = false;

  bool endless() const { return options.loops < 0; }
  // Meaningful only for a finite tween: with loops at -1 the product is negative, so callers test
  // endless() first.
  double total() const { return duration * options.loops; }
};

namespace {
constexpr const char* kTag = "tween";

// NaN needs its own test because NaN < 0 is false, and one NaN added to a position would stay
// there for good.
double sanitizeDelta(double dt, const char* which) {
  if (std::isnan(dt) || dt < 0) {
    log::warn(kTag, std::string("update: ") + which + " delta is negative or NaN; using 0");
    return 0;
  }
  return dt;
}

// Checked at creation because calling an empty std::function throws, and that would otherwise
// happen only later, in the middle of an update.
bool validFunctions(bool ok) {
  if (!ok) log::error(kTag, "create: a getter or setter is empty; no tween made");
  return ok;
}
}  // namespace

// Defined here and not in the header, where Tween and TweenTrack are only declared; destroying the
// slots needs both types complete.
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenId TweenManager::tweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                                 TweenOptions options) {
  if (!validFunctions(get && set)) return {};
  return create(std::make_unique<tween_detail::ValueTrack<float>>(std::move(get), std::move(set), to, options.relative),
                std::move(options));
}

TweenId TweenManager::tweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                                TweenOptions options) {
  if (!validFunctions(get && set)) return {};
  return create(std::make_unique<tween_detail::ValueTrack<Vec3>>(std::move(get), std::move(set), to, options.relative),
                std::move(options));
}

TweenId TweenManager::tweenVec3Axis(std::function<Vec3()> get, std::function<void(Vec3)> set, int axis, float to,
                                    TweenOptions options) {
  if (!validFunctions(get && set)) return {};
  if (axis < 0 || axis > 2) {
    log::error(kTag, "create: axis " + std::to_string(axis) + " is not 0, 1 or 2; no tween made");
    return {};
  }
  return create(std::make_unique<tween_detail::AxisTrack>(std::move(get), std::move(set), axis, to, options.relative),
                std::move(options));
}

TweenId TweenManager::tweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                                 TweenOptions options) {
  if (!validFunctions(get && set)) return {};
  return create(std::make_unique<tween_detail::ValueTrack<Color>>(std::move(get), std::move(set), to, options.relative),
                std::move(options));
}

TweenId TweenManager::tweenQuat(std::function<Quat()> get, std::function<void(Quat)> set, Quat to,
                                TweenOptions options) {
  if (!validFunctions(get && set)) return {};
  return create(std::make_unique<tween_detail::ValueTrack<Quat>>(std::move(get), std::move(set), to, options.relative),
                std::move(options));
}

TweenId TweenManager::tweenEuler(std::function<Vec3()> getEuler, std::function<void(Vec3)> setEuler, Vec3 toEuler,
                                 TweenOptions options) {
  if (!validFunctions(getEuler && setEuler)) return {};
  return create(
      std::make_unique<tween_detail::EulerTrack>(std::move(getEuler), std::move(setEuler), toEuler, options.relative),
      std::move(options));
}

TweenId TweenManager::create(std::unique_ptr<tween_detail::TweenTrack> track, TweenOptions options) {
  if (!std::isfinite(options.duration) || options.duration < 0) {
    log::warn(kTag, "create: duration is negative or not finite; using 0");
    options.duration = 0;
  }
  if (!std::isfinite(options.delay) || options.delay < 0) {
    log::warn(kTag, "create: delay is negative or not finite; using 0");
    options.delay = 0;
  }
  if (options.loops < -1) {
    log::warn(kTag, "create: loop count " + std::to_string(options.loops) + " is below -1; looping endlessly");
    options.loops = -1;
  }
  if (options.loops == 0) options.loops = 1;
  // With no duration an endless tween has no loop length to divide by and no end to reach, so it
  // becomes a single jump to the end.
  if (options.loops < 0 && options.duration <= 0) {
    log::warn(kTag, "create: endless loops need a duration above 0; playing once");
    options.loops = 1;
  }

  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(tweens_.size());
    tweens_.emplace_back();
  }
  Tween& t = tweens_[slot];
  // Carried across the reset so that old ids stay dead. If slot 3 was killed at generation 1, its
  // next tween gets generation 2 and the id {3, 1} no longer matches.
  const std::uint32_t generation = t.generation;
  t = Tween{};
  t.generation = generation;
  t.alive = true;
  t.born = updates_;
  t.track = std::move(track);
  t.duration = options.duration;
  t.delay = options.delay;
  t.playing = !options.startPaused;
  t.options = std::move(options);
  order_.push_back(slot);
  return {slot, generation};
}

TweenManager::Tween* TweenManager::find(TweenId id) {
  if (!id.valid() || id.slot >= tweens_.size()) return nullptr;
  Tween& t = tweens_[id.slot];
  return (t.alive && t.generation == id.generation) ? &t : nullptr;
}

const TweenManager::Tween* TweenManager::find(TweenId id) const {
  return const_cast<TweenManager*>(this)->find(id);
}

// Lookup used by the controls. A tween whose target is gone is killed here, and the caller then
// treats it like any dead id.
TweenManager::Tween* TweenManager::findLive(TweenId id) {
  Tween* t = find(id);
  if (t && t->options.targetState && t->options.targetState() == TargetState::Gone) {
    killSlot(id.slot);
    return nullptr;
  }
  return t;
}

void TweenManager::update(double scaledDt, double unscaledDt) {
  scaledDt = sanitizeDelta(scaledDt, "scaled");
  unscaledDt = sanitizeDelta(unscaledDt, "unscaled");
  ++depth_;
  // Tweens created by callbacks are appended and wait for the next update.
  const std::size_t count = order_.size();
  // Walks by index because a callback may append to order_ and reallocate it. Entries do not shift
  // meanwhile: the raised depth_ holds back sweep().
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = order_[i];
    advance(slot, tweens_[slot].options.unscaled ? unscaledDt : scaledDt);
  }
  --depth_;
  ++updates_;
  sweep();
}

void TweenManager::advance(std::uint32_t slot, double dt) {
  Tween& t = tweens_[slot];
  if (!t.alive) return;
  // Asked before the playing test, so a paused tween also dies once its target is gone.
  if (t.options.targetState) {
    const TargetState state = t.options.targetState();
    if (state == TargetState::Gone) {
      killSlot(slot);
      return;
    }
    if (state == TargetState::Inactive) return;
  }
  if (!t.playing || t.born >= updates_) return;

  if (t.backwards) {
    if (t.position <= 0) {
      t.playing = false;
      return;
    }
    t.position -= dt;
    if (t.position > 0) {
      sample(t);
      return;
    }
    // Clamps an overshoot so that the exact start value is written before onRewind runs. The tween
    // stops but stays alive, whatever autoKill says.
    t.position = 0;
    t.playing = false;
    sample(t);
    fire(slot, false);
    return;
  }

  if (t.delayElapsed < t.delay) {
    t.delayElapsed += dt;
    if (t.delayElapsed < t.delay) return;
    // Time left over from the delay goes into the first loop. With a delay of 0.5, 0.4 already
    // waited and a dt of 0.3, the position starts at 0.2.
    dt = t.delayElapsed - t.delay;
    t.delayElapsed = t.delay;
  }
  if (!t.started) {
    t.track->captureStart();
    t.started = true;
  }
  t.position += dt;
  if (!t.endless() && t.position >= t.total()) {
    t.position = t.total();
    finish(slot);
    return;
  }
  sample(t);
}

void TweenManager::sample(Tween& t) {
  // Without a captured start the track has nothing valid to write, so a rewind during the delay
  // leaves the value alone.
  if (!t.started) return;
  const int loops = t.options.loops;
  int loop = 0;
  double local = 0;  // 0..1 within the loop
  // A zero-length tween has position 0 at both ends; only the completed flag tells them apart.
  if (t.duration <= 0) {
    loop = t.completed ? loops - 1 : 0;
    local = t.completed ? 1 : 0;
  } else if (!t.endless() && t.position >= t.total()) {
    // Exactly at the end the division below would give one loop too many at progress 0, so the
    // last loop is pinned at progress 1.
    loop = loops - 1;
    local = 1;
  } else {
    // With a duration of 2, position 5 gives loop 2 at progress 0.5.
    const double whole = std::floor(t.position / t.duration);
    loop = static_cast<int>(whole);
    local = (t.position - whole * t.duration) / t.duration;
  }
  const float progress = static_cast<float>(local);
  switch (t.options.loopType) {
    case LoopType::Restart:
      t.track->apply(evaluateEase(t.options.ease, progress), loop, false);
      break;
    case LoopType::Yoyo: {
      const bool back = (loop % 2) == 1;
      // Progress is mirrored before easing, so the way back retraces the same curve. Two loops
      // therefore finish on the start value: loop 1 at progress 1 evaluates the ease at 0.
      t.track->apply(evaluateEase(t.options.ease, back ? 1.0f - progress : progress), loop, false);
      break;
    }
    case LoopType::Incremental:
      t.track->apply(evaluateEase(t.options.ease, progress), loop, true);
      break;
  }
}

void TweenManager::finish(std::uint32_t slot) {
  Tween& t = tweens_[slot];
  const std::uint32_t generation = t.generation;
  // Must be set before sample(), which relies on it to write the end value of a zero-length tween.
  t.completed = true;
  t.playing = false;
  t.backwards = false;
  sample(t);
  fire(slot, true);
  // A restart or rewind from inside onComplete keeps the tween going.
  Tween& after = tweens_[slot];
  // The generation is compared as well, since the callback may have killed this tween.
  if (after.alive && after.generation == generation && after.completed && after.options.autoKill) killSlot(slot);
}

void TweenManager::fire(std::uint32_t slot, bool completeCallback) {
  Tween& t = tweens_[slot];
  // A copy, so a callback that kills its own tween does not destroy itself.
  std::function<void()> callback = completeCallback ? t.options.onComplete : t.options.onRewind;
  if (!callback) return;
  const std::uint32_t generation = t.generation;
  // Keeps the slot from being emptied or reused while the callback runs, even when it was
  // triggered by a control outside an update.
  ++depth_;
  if (completeCallback) t.inOwnComplete = true;
  try {
    callback();
  } catch (const std::exception& e) {
    log::error(kTag, std::string(completeCallback ? "onComplete" : "onRewind") + " threw: " + e.what());
  } catch (...) {
    log::error(kTag, std::string(completeCallback ? "onComplete" : "onRewind") + " threw a non-standard exception");
  }
  Tween& after = tweens_[slot];
  if (completeCallback && after.generation == generation) after.inOwnComplete = false;
  --depth_;
}

// Shared by restart and rewind. The captured start is kept, so a replay begins from the original
// value and not from wherever the value is now.
void TweenManager::moveToStart(std::uint32_t slot, bool includeDelay, bool replay) {
  Tween& t = tweens_[slot];
  // The completed flag counts as movement because a zero-length tween completes with its position
  // still at 0.
  const bool moved = t.started && (t.position > 0 || t.completed);
  t.position = 0;
  t.completed = false;
  t.backwards = false;
  t.playing = replay;
  t.delayElapsed = includeDelay ? 0 : t.delay;
  sample(t);
  if (moved && !t.inOwnComplete) fire(slot, false);
}

void TweenManager::killSlot(std::uint32_t slot) {
  Tween& t = tweens_[slot];
  if (!t.alive) return;
  t.alive = false;
  t.playing = false;
  // Ids go stale at once, although the slot is freed later. Wrapping skips 0, which marks an id
  // that names no tween.
  if (++t.generation == 0) t.generation = 1;
  dirty_ = true;
}

// Compacts order_ in place, preserving creation order, and destroys the functions of dead tweens.
// Runs only at depth 0, when no loop or callback is still using the slots.
void TweenManager::sweep() {
  if (depth_ != 0 || !dirty_) return;
  dirty_ = false;
  std::size_t keep = 0;
  for (const std::uint32_t slot : order_) {
    Tween& t = tweens_[slot];
    if (t.alive) {
      order_[keep++] = slot;
      continue;
    }
    t.track.reset();
    t.options = TweenOptions{};
    free_.push_back(slot);
  }
  order_.resize(keep);
}

void TweenManager::play(TweenId id) {
  if (Tween* t = findLive(id); t && !t->completed) t->playing = true;
  sweep();
}

void TweenManager::pause(TweenId id) {
  if (Tween* t = findLive(id)) t->playing = false;
  sweep();
}

void TweenManager::playForward(TweenId id) {
  if (Tween* t = findLive(id); t && !t->completed) {
    t->backwards = false;
    t->playing = true;
  }
  sweep();
}

void TweenManager::playBackwards(TweenId id) {
  // Needs some distance to travel, so a tween still in its delay is left alone. A completed one
  // that was not auto-killed can run back, and clearing the flag lets play() work on it again.
  if (Tween* t = findLive(id); t && t->started && t->position > 0) {
    t->completed = false;
    t->backwards = true;
    t->playing = true;
  }
  sweep();
}

void TweenManager::restart(TweenId id, bool includeDelay) {
  if (findLive(id)) moveToStart(id.slot, includeDelay, true);
  sweep();
}

void TweenManager::rewind(TweenId id, bool includeDelay) {
  if (findLive(id)) moveToStart(id.slot, includeDelay, false);
  sweep();
}

void TweenManager::complete(TweenId id) {
  Tween* t = findLive(id);
  if (t && !t->completed && !t->endless()) {
    // Completing during the delay still has to read the start, because relative and Euler ends are
    // worked out from it.
    if (!t->started) {
      t->track->captureStart();
      t->started = true;
    }
    t->delayElapsed = t->delay;
    t->position = t->total();
    finish(id.slot);
  }
  sweep();
}

void TweenManager::kill(TweenId id, bool completeFirst) {
  if (findLive(id)) {
    if (completeFirst) {
      ++depth_;  // keep the slot until the kill below
      complete(id);
      --depth_;
    }
    // Looked up again because completing may already have auto-killed it. A tween that restarted
    // itself in onComplete, or an endless one that cannot complete, is killed here.
    if (find(id)) killSlot(id.slot);
  }
  sweep();
}

void TweenManager::killAll() {
  for (const std::uint32_t slot : order_) killSlot(slot);
  sweep();
}

// Queries do not ask for the target state, so a tween whose target has just gone reads as alive
// until the next advance or control on it.
bool TweenManager::isAlive(TweenId id) const { return find(id) != nullptr; }

bool TweenManager::isPlaying(TweenId id) const {
  const Tween* t = find(id);
  return t && t->playing;
}

bool TweenManager::isComplete(TweenId id) const {
  const Tween* t = find(id);
  return t && t->completed;
}

double TweenManager::elapsed(TweenId id) const {
  const Tween* t = find(id);
  return t ? t->position : 0.0;
}

int TweenManager::completedLoops(TweenId id) const {
  const Tween* t = find(id);
  if (!t) return 0;
  if (t->duration <= 0) return t->completed ? t->options.loops : 0;
  const int whole = static_cast<int>(std::floor(t->position / t->duration));
  return t->endless() ? whole : std::min(whole, t->options.loops);
}

std::size_t TweenManager::aliveCount() const {
  std::size_t n = 0;
  // Dead slots can remain in order_ until the next sweep, hence the test.
  for (const std::uint32_t slot : order_)
    if (tweens_[slot].alive) ++n;
  return n;
}

}  // namespace zuvo
