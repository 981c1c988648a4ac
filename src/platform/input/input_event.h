#pragma once
// One change to the input snapshot as a plain value: what a device, a script
// or the window did, in the terms of InputState's calls. Recording every
// change of a run (InputModule::setRecorder) and applying the same changes in
// the same frames (InputModule::setPlayback) reproduces its input exactly,
// whatever produced it (keyboard, touches, controllers, --input scripts, the
// built-in driver).
//
// Cost: applying is one InputState call. Value type; the axis name is the
// only field that may own memory (short names stay in place).
#include <cstdint>
#include <string>

#include "platform/math/vector.h"

namespace zuvo {

class Input;

enum class InputEventType : std::uint8_t {
  Key,                // code = Key, pressed
  MouseMove,          // position
  MouseButton,        // code = button 0..2, pressed, position
  TouchDown,          // source, position
  TouchMove,          // source, position
  TouchUp,            // source, position
  TouchLift,          // source (lifts where it is)
  TouchCancel,        // source
  JoystickButton,     // code = button 0..19, pressed
  ControllerAxis,     // code = ControllerAxis, value
  Dpad,               // code = DpadDirection, pressed
  ReleaseController,  // nothing
  ScreenSize,         // width, height
  ScriptedAxis,       // axis, value
  Focus,              // pressed = focused; the engine's, not the snapshot's
  Count
};

struct InputEvent {
  InputEventType type = InputEventType::Key;
  int code = 0;
  bool pressed = false;
  std::uint64_t source = 0;
  Vec2 position{};
  float value = 0;
  int width = 0, height = 0;
  std::string axis{};

  bool operator==(const InputEvent&) const = default;
};

// An event with the frame it belongs to: `beforeFrame` events happened
// between frames (before the frame's input phase cleared last frame's
// edges), the others inside the frame's input phase.
struct TimedInputEvent {
  std::uint64_t frame = 0;
  bool beforeFrame = false;
  InputEvent event;

  bool operator==(const TimedInputEvent&) const = default;
};

// Told every outermost change to a snapshot, before it applies.
class InputEventSink {
 public:
  virtual ~InputEventSink() = default;
  virtual void onInputEvent(const InputEvent& event) = 0;
};

// Applies `event` to `input` through the same call that made it. Focus is
// the engine's: it does nothing here (InputModule applies it).
void applyInputEvent(Input& input, const InputEvent& event);

}  // namespace zuvo
