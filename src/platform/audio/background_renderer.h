#pragma once
// Renders long clips (music) on one worker thread, so asking for one never
// holds up a frame. Each request gives a job the caller polls: done() turns
// true once the clip is made, and clip() may be read from then on.
//
// Thread: submit() and the jobs' done()/clip() are for the main thread; the
// worker only runs recipes, which must touch nothing but their own data.
// Lifetime: the destructor drops jobs not yet begun and waits for the one
// being rendered. The thread starts with the first job.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/audio_clip.h"

namespace zuvo {

class BackgroundRenderJob {
 public:
  explicit BackgroundRenderJob(std::function<AudioClipPtr()> recipe) : recipe_(std::move(recipe)) {}
  bool done() const { return done_.load(std::memory_order_acquire); }
  // The clip made (null when the recipe made none); only once done().
  const AudioClipPtr& clip() const { return clip_; }

 private:
  friend class BackgroundRenderer;
  std::function<AudioClipPtr()> recipe_;
  AudioClipPtr clip_;
  std::atomic<bool> done_{false};
};

class BackgroundRenderer {
 public:
  BackgroundRenderer() = default;
  ~BackgroundRenderer();
  BackgroundRenderer(const BackgroundRenderer&) = delete;
  BackgroundRenderer& operator=(const BackgroundRenderer&) = delete;

  // Queues the recipe; jobs run one at a time in submission order.
  std::shared_ptr<BackgroundRenderJob> submit(std::function<AudioClipPtr()> recipe);
  // Blocks until every job submitted so far is done (tests, benchmarks).
  void waitIdle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<BackgroundRenderJob>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace zuvo
