/*
 * Free functions start tweens on objects and control them by id. Creation finds the tween module
 * through the target's own engine, wraps the accessors so they check the object on each call, and
 * passes the options through the module's bind. Control and query calls use the current engine's
 * manager instead, and do nothing or return false when there is none. A failed creation logs the
 * reason and returns a default TweenId.
 */
#include "platform/tween/tween_api.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tween_module.h"

namespace zuvo::tween {
namespace {
constexpr const char* kTag = "tween";

// The module that makes a tween on `target`, or null (logged).
TweenModule* moduleFor(const ObjectRef& target, const char* what) {
  const GameObject* o = target.get();
  // A doomed object can still be reached through the reference, so it is tested separately from a
  // null one. Both tests must come before the engine is asked for.
  if (!o || o->isDoomed()) {
    log::warn(kTag, std::string(what) + ": the target object is missing or destroyed; no tween made");
    return nullptr;
  }
  TweenModule* m = o->engine().module<TweenModule>();
  if (!m) log::warn(kTag, std::string(what) + ": the engine has no tween module; no tween made");
  return m;
}

// Null when there is no current engine or it has no tween module. Unlike moduleFor this logs
// nothing, so control calls made without an engine pass silently.
TweenManager* currentManager() {
  Engine* engine = Engine::currentOrNull();
  TweenModule* m = engine ? engine->module<TweenModule>() : nullptr;
  return m ? &m->manager() : nullptr;
}

bool haveFunctions(bool ok, const char* what) {
  if (!ok) log::error(kTag, std::string(what) + ": a getter or setter is empty; no tween made");
  return ok;
}

// Transform accessors that do nothing once the object is gone.
std::function<Vec3()> reader(ObjectRef ref, Vec3 (Transform::*read)() const) {
  // The lambda holds the reference, not a Transform pointer, and resolves it on every call,
  // because the tween may outlast the object. A missing object reads as a default Vec3.
  return [ref, read] {
    const GameObject* o = ref.get();
    return o ? (o->transform().*read)() : Vec3{};
  };
}

std::function<void(Vec3)> writer(ObjectRef ref, void (Transform::*write)(Vec3)) {
  return [ref, write](Vec3 v) {
    if (GameObject* o = ref.get()) (o->transform().*write)(v);
  };
}

template <class T>
std::function<T()> guardedGet(ObjectRef owner, std::function<T()> get) {
  // The caller's getter may use data that goes away with the owner, so it is not called once the
  // reference gives null; a default T is returned instead.
  return [owner, get = std::move(get)] { return owner.get() ? get() : T{}; };
}

template <class T>
std::function<void(T)> guardedSet(ObjectRef owner, std::function<void(T)> set) {
  // The value is dropped when the owner is gone, and the caller's setter is not run.
  return [owner, set = std::move(set)](T v) {
    if (owner.get()) set(v);
  };
}

}  // namespace

TweenId localMove(Transform& target, Vec3 to, TweenOptions options) {
  const ObjectRef ref(&target.gameObject());
  TweenModule* m = moduleFor(ref, "localMove");
  if (!m) return {};
  // The getter and setter work in local space, so the target value is relative to the parent. bind
  // receives the same reference as the accessors, together with the caller's options.
  return m->manager().tweenVec3(reader(ref, &Transform::localPosition), writer(ref, &Transform::setLocalPosition), to,
                                m->bind(ref, std::move(options)));
}

TweenId localMoveAxis(Transform& target, int axis, float to, TweenOptions options) {
  const ObjectRef ref(&target.gameObject());
  TweenModule* m = moduleFor(ref, "localMoveAxis");
  if (!m) return {};
  // The accessors still carry the whole vector; axis and the single target number go to the
  // manager, which is given them as they came.
  return m->manager().tweenVec3Axis(reader(ref, &Transform::localPosition), writer(ref, &Transform::setLocalPosition),
                                    axis, to, m->bind(ref, std::move(options)));
}

TweenId localRotate(Transform& target, Vec3 eulerDegrees, TweenOptions options) {
  const ObjectRef ref(&target.gameObject());
  TweenModule* m = moduleFor(ref, "localRotate");
  if (!m) return {};
  // Angles go through tweenEuler, not the tweenVec3 used for position and scale, so the manager
  // can treat them as rotations. The values are in degrees.
  return m->manager().tweenEuler(reader(ref, &Transform::localEulerAngles),
                                 writer(ref, &Transform::setLocalEulerAngles), eulerDegrees,
                                 m->bind(ref, std::move(options)));
}

TweenId localScale(Transform& target, Vec3 to, TweenOptions options) {
  const ObjectRef ref(&target.gameObject());
  TweenModule* m = moduleFor(ref, "localScale");
  if (!m) return {};
  return m->manager().tweenVec3(reader(ref, &Transform::localScale), writer(ref, &Transform::setLocalScale), to,
                                m->bind(ref, std::move(options)));
}

TweenId value(ObjectRef owner, std::function<float()> get, std::function<void(float)> set, float to,
              TweenOptions options) {
  // Must be tested before wrapping: guardedGet and guardedSet always return a non-empty function,
  // so an empty one inside would only show up when the tween calls it, and std::function then
  // throws.
  if (!haveFunctions(get && set, "value")) return {};
  TweenModule* m = moduleFor(owner, "value");
  if (!m) return {};
  // owner is copied into both wrappers and passed to bind, while get and set are moved, so neither
  // may be used after this call.
  return m->manager().tweenFloat(guardedGet(owner, std::move(get)), guardedSet(owner, std::move(set)), to,
                                 m->bind(owner, std::move(options)));
}

TweenId color(ObjectRef owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
              TweenOptions options) {
  // Same order as in value: the functions are checked first, then the owner, so a call with both
  // faults logs only the empty function.
  if (!haveFunctions(get && set, "color")) return {};
  TweenModule* m = moduleFor(owner, "color");
  if (!m) return {};
  return m->manager().tweenColor(guardedGet(owner, std::move(get)), guardedSet(owner, std::move(set)), to,
                                 m->bind(owner, std::move(options)));
}

void play(TweenId id) {
  // The manager is looked up again on every call, so no pointer is kept here that could outlive
  // its engine. The id alone names the tween.
  if (TweenManager* m = currentManager()) m->play(id);
}
void pause(TweenId id) {
  if (TweenManager* m = currentManager()) m->pause(id);
}
void playForward(TweenId id) {
  if (TweenManager* m = currentManager()) m->playForward(id);
}
void playBackwards(TweenId id) {
  if (TweenManager* m = currentManager()) m->playBackwards(id);
}
void restart(TweenId id, bool includeDelay) {
  if (TweenManager* m = currentManager()) m->restart(id, includeDelay);
}
void rewind(TweenId id, bool includeDelay) {
  if (TweenManager* m = currentManager()) m->rewind(id, includeDelay);
}
void complete(TweenId id) {
  if (TweenManager* m = currentManager()) m->complete(id);
}
// completeFirst is handed on unchanged; what happens to the tween is decided by the manager.
void kill(TweenId id, bool completeFirst) {
  if (TweenManager* m = currentManager()) m->kill(id, completeFirst);
}
bool isAlive(TweenId id) {
  const TweenManager* m = currentManager();
  // Without a manager the answer is false, so callers need not check for an engine first.
  return m && m->isAlive(id);
}
bool isPlaying(TweenId id) {
  const TweenManager* m = currentManager();
  return m && m->isPlaying(id);
}

}  // namespace zuvo::tween
