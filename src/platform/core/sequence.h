#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Task Blink(Ref<Light> light) {           // parameters by value
//     co_await WaitForSeconds{0.5f};
//     if (!light) co_return;                 // re-resolve handles after each wait
//     ...
//   }
//   startCoroutine(Blink(Ref<Light>(lamp)));
//
// Do not write capturing coroutine lambdas: their captures dangle.
// A sequence is stopped (its frame destroyed, never resumed) when its owner
// goes inactive or is doomed, on stopCoroutine, or when its scene is torn
// down. Disabling the component, time scale 0 and loads of persistent owners
// do not stop it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

namespace zuvo {

struct AsyncOperation;
using SequenceId = uint64_t;  // 0 = none

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, NextStep, EndOfFrame, Until, Async, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  float seconds = 0;                    // GameSeconds / RealSeconds, set by the awaiter
  std::function<bool()> condition;      // Until
  std::shared_ptr<AsyncOperation> async;  // Async
  uint64_t child = 0;                   // Child: the sequence id awaited
};

namespace detail {
// Side table for the state of waits. GCC 12 destroys non-trivially
// destructible temporaries inside a co_await expression wrongly, so every
// awaitable here is trivially destructible and parks its state in this table
// until the wait begins.
uint64_t stashCondition(std::function<bool()> condition);
std::function<bool()> takeCondition(uint64_t id);
uint64_t stashAsync(std::shared_ptr<AsyncOperation> operation);
std::shared_ptr<AsyncOperation> takeAsync(uint64_t id);
}  // namespace detail

class Task {
 public:
  struct ChildAwaiter;
  struct promise_type {
    WaitState wait;
    bool failed = false;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // `co_await otherTask()` runs it as a child sequence of the same owner and
    // resumes when it has finished (or was stopped).
    ChildAwaiter await_transform(Task&& child);
    template <typename A>
    A&& await_transform(A&& awaitable) {
      static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<A>>,
                    "awaitables must be trivially destructible (see detail::stashCondition)");
      return std::forward<A>(awaitable);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  // Gives up ownership of the coroutine frame (to the scheduler).
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Task::ChildAwaiter {
  Handle child;  // owned until await_suspend hands it to the scheduler
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};
inline Task::ChildAwaiter Task::promise_type::await_transform(Task&& child) { return ChildAwaiter{child.release()}; }

namespace detail {
// Records the wait in the promise and suspends.
inline void beginWait(Task::Handle h, WaitKind kind, float seconds = 0) {
  WaitState& w = h.promise().wait;
  w = {};
  w.kind = kind;
  w.seconds = seconds;
}
}  // namespace detail

// Waits this many seconds of game (scaled) time; 0 means the next frame.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::beginWait(h, WaitKind::GameSeconds, seconds); }
  void await_resume() const noexcept {}
};
// Waits real seconds: runs while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::beginWait(h, WaitKind::RealSeconds, seconds); }
  void await_resume() const noexcept {}
};
// Resumes in the next frame's sequence phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::beginWait(h, WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};
// Resumes after the next physics step and its contact events.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::beginWait(h, WaitKind::NextStep); }
  void await_resume() const noexcept {}
};
// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::beginWait(h, WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};
// Checked once per frame in the sequence phase, from the next frame on.
struct WaitUntil {
  uint64_t id;
  explicit WaitUntil(std::function<bool()> condition) : id(detail::stashCondition(std::move(condition))) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    detail::beginWait(h, WaitKind::Until);
    h.promise().wait.condition = detail::takeCondition(id);
  }
  void await_resume() const noexcept {}
};
// Resumes in the first frame after the operation completed.
struct WaitForAsync {
  uint64_t id;
  explicit WaitForAsync(std::shared_ptr<AsyncOperation> operation) : id(detail::stashAsync(std::move(operation))) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    detail::beginWait(h, WaitKind::Async);
    h.promise().wait.async = detail::takeAsync(id);
  }
  void await_resume() const noexcept {}
};

}  // namespace zuvo
