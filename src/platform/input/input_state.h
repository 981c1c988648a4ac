#pragma once
// The per-frame input snapshot: keys, primary pointer, touches, game
// controller "joystick 1" and the screen size. Filled by the SDL feed and by
// scripted input through the same calls; the game reads it.
//
// Frame protocol: beginFrame() clears last frame's edges (and retires ended
// touches), then events are applied, then the game reads.
// Positions are render pixels with a bottom-left origin; conversion from
// window or normalised coordinates is the feeder's job.
// The first touch drives the pointer (position and button 0) until it lifts,
// even when more fingers land. Cost: O(touches) per event. Value-like; no
// external resources.
//
// Recording: with an event sink set, every change made from outside (not the
// calls one change makes internally, such as the move inside a touch-up) is
// reported to it before it applies, so replaying the reported events in
// order rebuilds the same snapshot. A copy shares the sink.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/button_state.h"
#include "platform/input/input_event.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/math/vector.h"

namespace zuvo {

// Analogue controller axes in [-1, 1]; sticks have up positive. Triggers 0..1.
enum class ControllerAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class DpadDirection { Up, Down, Left, Right };

inline constexpr int kJoystickButtonCount = 20;     // "joystick 1 button 0".."19"
inline constexpr int kLeftTriggerButton = 14;       // pressed past half travel
inline constexpr int kRightTriggerButton = 15;
inline constexpr int kPointerButtonCount = 3;       // left, right, middle
inline constexpr std::uint64_t kMouseTouchSource = 0xFFFF'FFFF'FFFF'FFFFull;

struct Pointer {
  Vec2 position;
  std::array<ButtonState, kPointerButtonCount> buttons{};
};

class InputState {
 public:
  void beginFrame();

  // Not owned; null: nothing is reported.
  void setEventSink(InputEventSink* sink) { sink_ = sink; }

  // Keys.
  void setKey(Key key, bool pressed);
  ButtonState key(Key key) const;

  // Mouse. Button 0 also acts as a touch; buttons 1 and 2 only as the pointer's.
  void mouseMoved(Vec2 position);
  void mouseButton(int button, bool pressed, Vec2 position);

  // Touches, keyed by a source id unique per finger (the feeder chooses it).
  void touchDown(std::uint64_t source, Vec2 position);
  void touchMoved(std::uint64_t source, Vec2 position);
  void touchUp(std::uint64_t source, Vec2 position);
  void touchUp(std::uint64_t source);  // lifts where it is
  void touchCanceled(std::uint64_t source);
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const;  // out of range: logs, returns an empty touch
  std::vector<Touch> touches() const;

  const Pointer& pointer() const { return pointer_; }

  // Game controller "joystick 1".
  void setJoystickButton(int button, bool pressed);
  ButtonState joystickButton(int button) const;  // out of range: never pressed
  void setControllerAxis(ControllerAxis axis, float value);  // clamped; triggers drive 14/15
  float controllerAxis(ControllerAxis axis) const;
  void setDpad(DpadDirection direction, bool pressed);
  float dpadX() const;  // -1, 0 or 1
  float dpadY() const;  // up positive
  void releaseController();  // disconnect: every button up, axes to 0

  void setScreenSize(int width, int height);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

 private:
  struct TrackedTouch {
    Touch touch;
    std::uint64_t source = 0;
    bool endPending = false;     // lifted in the frame it began
    bool cancelPending = false;
  };
  TrackedTouch* activeTouch(std::uint64_t source);
  int freeTouchId() const;
  void endTouch(TrackedTouch& t, bool canceled);
  void retire(const TrackedTouch& t);

  // Reports the event when it is the outermost change in progress.
  class Change {
   public:
    Change(InputState& state, const InputEvent& event);
    ~Change() { --state_.changeDepth_; }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    InputState& state_;
  };

  std::array<ButtonTracker, kKeyCount> keys_{};
  std::array<ButtonTracker, kPointerButtonCount> pointerButtons_{};
  Pointer pointer_;
  std::vector<TrackedTouch> touches_;
  std::optional<std::uint64_t> primarySource_;  // the touch driving the pointer
  std::array<ButtonTracker, kJoystickButtonCount> joystick_{};
  std::array<float, static_cast<int>(ControllerAxis::Count)> axes_{};
  std::array<bool, 4> dpad_{};
  int width_ = 1280, height_ = 720;
  InputEventSink* sink_ = nullptr;
  int changeDepth_ = 0;
};

}  // namespace zuvo
