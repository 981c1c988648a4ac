#pragma once
// A digital axis driven by a pair of keys, eased like an analogue one: it moves
// toward the pressed direction at `sensitivity` units per second, falls back
// to 0 at `gravity` per second when released, and snaps through 0 when the
// direction reverses. Range [-1, 1]. Time is real seconds, passed in.
// Cost: trivial. Value type.
namespace zuvo {

class KeyAxis {
 public:
  static constexpr float kSensitivity = 3.0f;
  static constexpr float kGravity = 3.0f;

  // `direction` is -1, 0 or +1 this frame (positive key minus negative key).
  void update(float direction, float dt);
  float value() const { return value_; }
  void reset() { value_ = 0; }

 private:
  float value_ = 0;
};

// Applies a dead zone of `zone` to an analogue value in [-1, 1]: inside it
// reads 0, outside it is rescaled so the range still reaches +-1 smoothly.
float applyDeadZone(float value, float zone);

}  // namespace zuvo
