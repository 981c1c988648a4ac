#pragma once
// Runs the timed sequences (coroutines) of components. See sequence.h.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace zuvo {

class Component;
struct Clock;

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
  ~SequenceScheduler();

  // Runs `task` to its first wait. Returns its id, or 0 if it already finished.
  SequenceId start(Component& owner, Task task);
  void stop(SequenceId id);
  void stopAllOf(const Component& owner);
  bool isRunning(SequenceId id) const;
  // `co_await childTask` inside a running sequence (see Task::ChildAwaiter).
  bool awaitChild(Task::Handle parent, Task child);

  // Resume points in the frame.
  void resumeFrame();       // game/real seconds, next frame, conditions, async loads
  void resumeAfterStep();   // waiting for the next fixed step
  void resumeEndOfFrame();  // waiting for the end of the frame
  // Stops every sequence whose owner is gone, doomed or inactive.
  void stopOrphans();
  size_t size() const;

 private:
  struct Running {
    SequenceId id;
    SlotId owner;
    Task::Handle handle;
    int64_t dueUs = 0;         // game or real deadline, fixed when the wait began
    uint64_t notBeforeFrame = 0;
    uint64_t notBeforeStep = 0;
    bool running = false;      // inside resume right now
    bool stopRequested = false;
    bool finished = false;
  };
  Running* findRunning(SequenceId id);
  const Running* findRunning(SequenceId id) const;
  // Resumes one sequence and books its next wait. Returns false once it ended.
  void resume(SequenceId id);
  void bookWait(Running& r);
  void resumeParentOf(SequenceId child);
  bool ready(const Running& r) const;
  void resumeWhere(WaitKind kind);
  void compact();

  const Clock& clock_;
  std::vector<Running> running_;
  SequenceId nextId_ = 1;
  int depth_ = 0;
};

}  // namespace zuvo
