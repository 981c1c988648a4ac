#pragma once
// Runs every tween. The engine advances it once per frame, after sequences,
// with the frame's scaled and unscaled deltas (seconds).
//
// Rules:
// - A tween created in frame N (before or during the update) first advances in
//   frame N + 1. Tweens advance in creation order, so the newest write wins.
// - Start values are read through the getter when the delay ends (or on an
//   early complete). onComplete fires once, after the last loop; never for
//   endless loops. onRewind fires only when the value really moves back, and
//   not for a rewind or restart called from the tween's own onComplete.
// - Every operation on a killed, finished (completed and auto-killed) or
//   unknown id is a no-op. A killed tween never calls its callbacks again.
// - The target-state function is checked before every advance and operation:
//   Inactive freezes the tween, Gone kills it silently.
// Callbacks may create, control and kill tweens, including their own.
//
// Cost: update is O(live tweens) plus the getters/setters; creation allocates
// the track and the callbacks. Lifetime: owns its tweens and their functions;
// killed slots are freed (functions destroyed) after the current update or
// outermost operation, and reused with a new generation.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/vector.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

namespace tween_detail {
class TweenTrack;
}

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Creation: animate a value from its current state to `to`.
  TweenId tweenFloat(std::function<float()> get, std::function<void(float)> set, float to, TweenOptions options);
  TweenId tweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, TweenOptions options);
  // One axis (0 = x, 1 = y, 2 = z) of a Vec3; the others are left as they are.
  TweenId tweenVec3Axis(std::function<Vec3()> get, std::function<void(Vec3)> set, int axis, float to,
                        TweenOptions options);
  TweenId tweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to, TweenOptions options);
  TweenId tweenQuat(std::function<Quat()> get, std::function<void(Quat)> set, Quat to, TweenOptions options);
  // Rotation through Euler angles in degrees, each axis the short way.
  TweenId tweenEuler(std::function<Vec3()> getEuler, std::function<void(Vec3)> setEuler, Vec3 toEuler,
                     TweenOptions options);

  // Advances every running tween; negative or NaN deltas count as 0.
  void update(double scaledDt, double unscaledDt);

  // Control. Each is a no-op on a dead id.
  void play(TweenId id);          // resume in the current direction (not once complete)
  void pause(TweenId id);
  void playForward(TweenId id);   // resume forwards
  void playBackwards(TweenId id); // run back towards the start, then stop there
  void restart(TweenId id, bool includeDelay = true);  // rewind, then play forwards
  void rewind(TweenId id, bool includeDelay = true);   // back to the start, paused
  void complete(TweenId id);      // jump to the end and complete (not for endless loops)
  void kill(TweenId id, bool completeFirst = false);
  void killAll();                 // silently: no callbacks

  // Queries; dead ids read false / 0.
  bool isAlive(TweenId id) const;
  bool isPlaying(TweenId id) const;
  bool isComplete(TweenId id) const;
  // Seconds into the timeline after the delay, all loops counted.
  double elapsed(TweenId id) const;
  int completedLoops(TweenId id) const;
  std::size_t aliveCount() const;

 private:
  struct Tween;
  TweenId create(std::unique_ptr<tween_detail::TweenTrack> track, TweenOptions options);
  Tween* find(TweenId id);
  const Tween* find(TweenId id) const;
  Tween* findLive(TweenId id);  // also kills it when its target is gone
  void advance(std::uint32_t slot, double dt);
  void sample(Tween& t);
  void finish(std::uint32_t slot);
  void moveToStart(std::uint32_t slot, bool includeDelay, bool replay);
  void fire(std::uint32_t slot, bool completeCallback);
  void killSlot(std::uint32_t slot);
  void sweep();

  std::deque<Tween> tweens_;           // stable addresses while callbacks add tweens
  std::vector<std::uint32_t> order_;   // live slots in creation order
  std::vector<std::uint32_t> free_;
  std::uint64_t updates_ = 0;          // completed update calls
  int depth_ = 0;                      // nesting of updates and callbacks
  bool dirty_ = false;                 // slots waiting to be freed
};

}  // namespace zuvo
