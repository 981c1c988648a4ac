/*
 * Runs component coroutines from one suspension to the next and decides when each may go on.
 * start() takes over the frame, lists it in running_ and runs it at once; after a resume,
 * bookWait() turns the wait recorded in the promise into frame, step and time limits, which
 * ready() tests later. The three resume points of the frame share resumeWhere(), which picks
 * entries by wait kind. Running a sequence can grow running_, so entries are looked up again by id
 * afterwards, and finished ones stay listed until compact() erases them.
 */
#include "platform/core/sequence_scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

namespace zuvo {

// The rethrow recovers the exception's type for the log. The exception is not passed on: the
// coroutine goes to its final suspend, where resume() sees done() and destroys the frame.
void Task::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    log::error("sequence", std::string("a sequence threw and ends: ") + e.what());
  } catch (...) {
    log::error("sequence", "a sequence threw and ends");
  }
}

// Wrapping the raw handle in a Task gives the frame an owner again, so it is destroyed if
// awaitChild() turns it down. A false result resumes the parent without waiting.
bool Task::ChildAwaiter::await_suspend(Handle parent) {
  SequenceScheduler& s = Engine::current().sequences();
  return s.awaitChild(parent, Task(child));
}

namespace detail {
namespace {
// One counter serves both tables, so they never share an id.
uint64_t g_nextStash = 1;
std::map<uint64_t, std::function<bool()>>& conditions() {
  static std::map<uint64_t, std::function<bool()>> m;
  return m;
}
std::map<uint64_t, std::shared_ptr<AsyncOperation>>& asyncs() {
  static std::map<uint64_t, std::shared_ptr<AsyncOperation>> m;
  return m;
}
// Moves the value out and erases its entry, so an id yields its value once; an unknown id gives an
// empty value.
template <typename Map>
typename Map::mapped_type take(Map& m, uint64_t id) {
  auto it = m.find(id);
  if (it == m.end()) return {};
  auto value = std::move(it->second);
  m.erase(it);
  return value;
}
}  // namespace

uint64_t stashCondition(std::function<bool()> condition) {
  conditions()[g_nextStash] = std::move(condition);
  return g_nextStash++;
}
std::function<bool()> takeCondition(uint64_t id) { return take(conditions(), id); }
uint64_t stashAsync(std::shared_ptr<AsyncOperation> operation) {
  asyncs()[g_nextStash] = std::move(operation);
  return g_nextStash++;
}
std::shared_ptr<AsyncOperation> takeAsync(uint64_t id) { return take(asyncs(), id); }
}  // namespace detail

SequenceScheduler::~SequenceScheduler() {
  for (auto& r : running_)
    if (r.handle) r.handle.destroy();
}

SequenceId SequenceScheduler::start(Component& owner, Task task) {
  Task::Handle h = task.release();
  if (!h) return 0;
  SequenceId id = nextId_++;
  Running r;
  r.id = id;
  r.owner = owner.slot();
  r.handle = h;
  // The entry must be listed before resume(), which finds it by id.
  running_.push_back(r);
  resume(id);
  return id;
}

bool SequenceScheduler::awaitChild(Task::Handle parent, Task child) {
  auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.handle == parent; });
  if (it == running_.end()) return false;  // not one of ours: run on without waiting
  Component* owner = detail::resolveComponent(it->owner);
  if (!owner) return false;
  // The parent is still marked running here, so a child that ends at once cannot resume it through
  // resumeParentOf(); the false below lets it carry on. start() may grow running_, so the iterator
  // must not be used after this call.
  SequenceId childId = start(*owner, std::move(child));
  if (!isRunning(childId)) return false;  // finished at once: the parent goes on now
  WaitState& w = parent.promise().wait;
  w = {};
  w.kind = WaitKind::Child;
  w.child = childId;
  return true;
}

SequenceScheduler::Running* SequenceScheduler::findRunning(SequenceId id) {
  for (auto& r : running_)
    if (r.id == id) return &r;
  return nullptr;
}

const SequenceScheduler::Running* SequenceScheduler::findRunning(SequenceId id) const {
  for (const auto& r : running_)
    if (r.id == id) return &r;
  return nullptr;
}

bool SequenceScheduler::isRunning(SequenceId id) const {
  const Running* r = findRunning(id);
  return r && !r->finished;
}

// Destroys a suspended frame at once, but only flags one that is executing. A parent waiting on
// the stopped sequence is not resumed here; ready() lets it go on in a frame phase because its
// child no longer runs.
void SequenceScheduler::stop(SequenceId id) {
  Running* r = findRunning(id);
  if (!r || r->finished) return;
  if (r->running) {
    r->stopRequested = true;  // destroyed as soon as it suspends
    return;
  }
  r->handle.destroy();
  r->handle = {};
  r->finished = true;
}

void SequenceScheduler::stopAllOf(const Component& owner) {
  std::vector<SequenceId> ids;
  for (const auto& r : running_)
    if (r.owner == owner.slot() && !r.finished) ids.push_back(r.id);
  for (SequenceId id : ids) stop(id);
}

void SequenceScheduler::resume(SequenceId id) {
  Running* r = findRunning(id);
  if (!r || r->finished) return;
  r->running = true;
  Task::Handle h = r->handle;
  // While depth_ is above zero compact() does nothing, so a nested pass cannot erase the entry
  // looked up again below.
  ++depth_;
  h.resume();
  --depth_;
  r = findRunning(id);  // the vector may have grown during the resume
  r->running = false;
  if (h.done() || r->stopRequested) {
    h.destroy();
    r->handle = {};
    r->finished = true;
    resumeParentOf(id);
  } else {
    bookWait(*r);
  }
}

void SequenceScheduler::resumeParentOf(SequenceId child) {
  // A parent waiting on this child goes on at once, in the same frame.
  for (const auto& r : running_) {
    if (r.finished || r.running || !r.handle) continue;
    const WaitState& w = r.handle.promise().wait;
    if (w.kind == WaitKind::Child && w.child == child) {
      SequenceId parent = r.id;
      // The resume may reallocate running_, so the loop has to end here.
      resume(parent);
      return;
    }
  }
}

// A WaitForSeconds of 0 booked in frame 10 gets the current time as dueUs and 11 as
// notBeforeFrame, so it goes on in frame 11.
void SequenceScheduler::bookWait(Running& r) {
  const WaitState& w = r.handle.promise().wait;
  r.notBeforeFrame = clock_.frameCount + 1;
  r.notBeforeStep = clock_.stepCount + 1;
  auto micros = [](float s) {
    // Written as a negated test so that NaN also gives 0, like negative and infinite durations.
    if (!(s > 0) || !std::isfinite(s)) return int64_t{0};
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(s) * Clock::kMicros));
  };
  switch (w.kind) {
    case WaitKind::GameSeconds: r.dueUs = clock_.gameNowUs + micros(w.seconds); break;
    case WaitKind::RealSeconds: r.dueUs = clock_.realNowUs + micros(w.seconds); break;
    // The end of the current frame still counts, so undo the one-frame delay set above.
    case WaitKind::EndOfFrame: r.notBeforeFrame = clock_.frameCount; break;
    default: break;
  }
  if (w.kind == WaitKind::None) {
    log::warn("sequence", "a sequence suspended on something that is not a wait; it resumes next frame");
  }
}

// An empty condition, a null operation and a child that has ended or is no longer listed all count
// as complete, so none of them can hold a sequence forever.
bool SequenceScheduler::ready(const Running& r) const {
  if (r.finished || r.running || !r.handle) return false;
  const WaitState& w = r.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return clock_.frameCount >= r.notBeforeFrame;
    case WaitKind::GameSeconds: return clock_.frameCount >= r.notBeforeFrame && clock_.gameNowUs >= r.dueUs;
    case WaitKind::RealSeconds: return clock_.frameCount >= r.notBeforeFrame && clock_.realNowUs >= r.dueUs;
    case WaitKind::NextStep: return clock_.stepCount >= r.notBeforeStep;
    case WaitKind::EndOfFrame: return clock_.frameCount >= r.notBeforeFrame;
    case WaitKind::Until: {
      if (clock_.frameCount < r.notBeforeFrame) return false;
      try {
        return !w.condition || w.condition();
      } catch (...) {
        log::error("sequence", "a wait condition threw; the sequence goes on");
        return true;
      }
    }
    case WaitKind::Async: return clock_.frameCount >= r.notBeforeFrame && (!w.async || w.async->isDone);
    case WaitKind::Child: return !isRunning(w.child);
  }
  return false;
}

static bool frameKind(WaitKind k) { return k != WaitKind::NextStep && k != WaitKind::EndOfFrame; }

void SequenceScheduler::resumeWhere(WaitKind which) {
  stopOrphans();
  std::vector<SequenceId> ids;
  for (const auto& r : running_) {
    if (r.finished || !r.handle) continue;
    WaitKind k = r.handle.promise().wait.kind;
    bool matches = which == WaitKind::NextFrame ? frameKind(k) : k == which;
    if (matches) ids.push_back(r.id);
  }
  // The ids are a snapshot, so sequences started during this pass are not visited by it. An
  // earlier resume may have ended a listed one, given it a new wait or deactivated its owner,
  // hence the repeated checks.
  for (SequenceId id : ids) {
    Running* r = findRunning(id);
    if (!r || !ready(*r)) continue;
    Component* owner = detail::resolveComponent(r->owner);
    if (!owner || owner->isDoomed() || !owner->gameObject().activeInHierarchy()) {
      stop(id);
      continue;
    }
    resume(id);
  }
  compact();
}

void SequenceScheduler::resumeFrame() { resumeWhere(WaitKind::NextFrame); }
void SequenceScheduler::resumeAfterStep() { resumeWhere(WaitKind::NextStep); }
void SequenceScheduler::resumeEndOfFrame() { resumeWhere(WaitKind::EndOfFrame); }

void SequenceScheduler::stopOrphans() {
  for (auto& r : running_) {
    if (r.finished || r.running) continue;
    Component* owner = detail::resolveComponent(r.owner);
    if (!owner || owner->isDoomed() || !owner->gameObject().activeInHierarchy()) stop(r.id);
  }
}

void SequenceScheduler::compact() {
  if (depth_ > 0) return;
  std::erase_if(running_, [](const Running& r) { return r.finished; });
}

size_t SequenceScheduler::size() const {
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.finished; }));
}

}  // namespace zuvo
