#pragma once
// What a tween animates: reads the start value through a getter and writes the
// interpolated value through a setter. Private to the tween manager.
// Lifetime: owned by its tween; the getter and setter must stay callable until
// the tween dies (the target-state function guards objects that may vanish).
#include <functional>
#include <memory>

#include "platform/math/vector.h"
#include "platform/tween/tween_values.h"

namespace zuvo::tween_detail {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Reads the current value as the start (and resolves relative or Euler ends).
  virtual void captureStart() = 0;
  // Writes the value at eased progress p of loop `loop`; Incremental loops
  // shift the whole range by one a-to-b step per loop.
  virtual void apply(float p, int loop, bool incremental) = 0;
};

template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T end, bool relative)
      : get_(std::move(get)), set_(std::move(set)), end_(end), relative_(relative) {}

  void captureStart() override {
    start_ = get_();
    to_ = relative_ ? addRelative(start_, end_) : end_;
  }
  void apply(float p, int loop, bool incremental) override {
    using tween_values::interpolate;
    using tween_values::offsetByLoops;
    if (!incremental) { set_(interpolate(start_, to_, p)); return; }
    set_(interpolate(offsetByLoops(start_, to_, loop), offsetByLoops(start_, to_, loop + 1), p));
  }

 private:
  static T addRelative(T start, T delta);
  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_{}, start_{}, to_{};
  bool relative_;
};

template <> inline float ValueTrack<float>::addRelative(float s, float d) { return s + d; }
template <> inline Vec3 ValueTrack<Vec3>::addRelative(Vec3 s, Vec3 d) { return s + d; }
template <> inline Color ValueTrack<Color>::addRelative(Color s, Color d) {
  return {s.r + d.r, s.g + d.g, s.b + d.b, s.a + d.a};
}
// A relative rotation turns by `d` from wherever the start is.
template <> inline Quat ValueTrack<Quat>::addRelative(Quat s, Quat d) { return s * d; }

// One component of a Vec3; the other two are re-read on every write so that
// tweens on different axes of one vector do not fight.
class AxisTrack final : public TweenTrack {
 public:
  AxisTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, int axis, float end, bool relative)
      : get_(std::move(get)), set_(std::move(set)), axis_(axis), end_(end), relative_(relative) {}
  void captureStart() override {
    start_ = get_()[axis_];
    to_ = relative_ ? start_ + end_ : end_;
  }
  void apply(float p, int loop, bool incremental) override {
    using tween_values::interpolate;
    using tween_values::offsetByLoops;
    Vec3 v = get_();
    v[axis_] = incremental ? interpolate(offsetByLoops(start_, to_, loop), offsetByLoops(start_, to_, loop + 1), p)
                           : interpolate(start_, to_, p);
    set_(v);
  }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  int axis_;
  float end_, start_ = 0, to_ = 0;
  bool relative_;
};

// Euler angles in degrees, each axis turning the short way to its target
// (10 -> 350 goes -20). Relative turns are taken as given (a 360 spins once).
class EulerTrack final : public TweenTrack {
 public:
  EulerTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, bool relative)
      : get_(std::move(get)), set_(std::move(set)), end_(end), relative_(relative) {}
  void captureStart() override {
    start_ = get_();
    if (relative_) {
      to_ = start_ + end_;
      return;
    }
    for (int i = 0; i < 3; ++i) to_[i] = start_[i] + tween_values::shortestAngleDelta(start_[i], end_[i]);
  }
  void apply(float p, int loop, bool incremental) override {
    using tween_values::interpolate;
    using tween_values::offsetByLoops;
    set_(incremental ? interpolate(offsetByLoops(start_, to_, loop), offsetByLoops(start_, to_, loop + 1), p)
                     : interpolate(start_, to_, p));
  }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 end_, start_, to_;
  bool relative_;
};

}  // namespace zuvo::tween_detail
