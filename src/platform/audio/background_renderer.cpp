/*
 * Runs queued recipes one after another on a single worker thread. mutex_ guards the queue and
 * both flags but is released while a recipe runs, so submit() doesn't wait for a render. The
 * release store to done_ publishes clip_ to a caller that sees done() return true.
 */
#include "platform/audio/background_renderer.h"

namespace zuvo {

BackgroundRenderer::~BackgroundRenderer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Jobs dropped here never turn done().
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<BackgroundRenderJob> BackgroundRenderer::submit(std::function<AudioClipPtr()> recipe) {
  auto job = std::make_shared<BackgroundRenderJob>(std::move(recipe));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
  return job;
}

void BackgroundRenderer::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundRenderer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    std::shared_ptr<BackgroundRenderJob> job = std::move(queue_.front());
    queue_.pop_front();
    // Set before unlocking, or waitIdle() would take the empty queue for idle during the render.
    busy_ = true;
    lock.unlock();
    job->clip_ = job->recipe_ ? job->recipe_() : nullptr;
    job->recipe_ = nullptr;  // frees what the recipe captured, on this thread
    job->done_.store(true, std::memory_order_release);
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace zuvo
