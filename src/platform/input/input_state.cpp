/*
 * Keeps the current state of keys, pointer, touches and controller, changed by setter calls and
 * moved on to the next frame by beginFrame. The setters open a Change first, which tells the sink
 * about the outermost call; replaying that call makes the nested ones happen again. The left mouse
 * button is run as a touch with its own source, and the touch named by primarySource_ in turn
 * drives pointer button 0. A touch ends through endTouch and retire, at once or in the next
 * beginFrame.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace zuvo {
namespace {
constexpr const char* kTag = "input";
}

// Reports a call only at depth zero. A left press runs mouseButton, mouseMoved, touchMoved and
// touchDown, yet the sink hears a single MouseButton event; reporting the inner calls too would
// apply them twice on replay. Setters create the Change before checking their arguments, so a call
// that is then refused is reported as well.
InputState::Change::Change(InputState& state, const InputEvent& event) : state_(state) {
  if (state.changeDepth_++ == 0 && state.sink_) state.sink_->onInputEvent(event);
}

// The order matters: button edges are cleared first, so the release that retire makes below
// belongs to the new frame, and old touches are erased before pending ones end, so a touch that
// turns Ended here stays visible for this frame. A tap that goes down and up within frame 1 shows
// Began in frame 1, Ended in frame 2 and is gone in frame 3.
void InputState::beginFrame() {
  for (ButtonTracker& k : keys_) k.beginFrame();
  for (ButtonTracker& b : pointerButtons_) b.beginFrame();
  for (ButtonTracker& b : joystick_) b.beginFrame();

  // Touches that showed Ended or Canceled last frame have had their last frame.
  std::erase_if(touches_, [](const TrackedTouch& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (TrackedTouch& t : touches_) {
    t.touch.delta = {};
    if (t.endPending) {
      t.endPending = false;
      t.touch.phase = t.cancelPending ? TouchPhase::Canceled : TouchPhase::Ended;
      retire(t);
    } else if (t.touch.phase == TouchPhase::Began || t.touch.phase == TouchPhase::Moved) {
      t.touch.phase = TouchPhase::Stationary;
    }
  }
  // Copied last, after retire may have released button 0.
  for (int i = 0; i < kPointerButtonCount; ++i) pointer_.buttons[i] = pointerButtons_[i].state();
}

void InputState::setKey(Key key, bool pressed) {
  const Change change(*this, {.type = InputEventType::Key, .code = static_cast<int>(key), .pressed = pressed});
  const auto i = static_cast<std::size_t>(key);
  if (i >= kKeyCount) {
    log::warn(kTag, "setKey: key " + std::to_string(i) + " is out of range; ignored");
    return;
  }
  keys_[i].set(pressed);
}

ButtonState InputState::key(Key key) const {
  const auto i = static_cast<std::size_t>(key);
  return i < kKeyCount ? keys_[i].state() : ButtonState{};
}

void InputState::mouseMoved(Vec2 position) {
  const Change change(*this, {.type = InputEventType::MouseMove, .position = position});
  // While a finger is the primary touch, mouse movement leaves the pointer where the finger put
  // it.
  if (!primarySource_ || *primarySource_ == kMouseTouchSource) pointer_.position = position;
  // Does nothing unless the left button is held, since the mouse has no active touch otherwise.
  touchMoved(kMouseTouchSource, position);
}

void InputState::mouseButton(int button, bool pressed, Vec2 position) {
  const Change change(*this, {.type = InputEventType::MouseButton, .code = button, .pressed = pressed, .position = position});
  if (button < 0 || button >= kPointerButtonCount) {
    log::warn(kTag, "mouseButton: button " + std::to_string(button) + " is not 0, 1 or 2; ignored");
    return;
  }
  // Moves first for any valid button, so the pointer is at the click position before the button
  // changes.
  mouseMoved(position);
  if (button == 0) {
    // Button 0 is not set here: touchDown and retire do that, and only for the primary touch. A
    // left click while a finger is primary adds a touch but no pointer press.
    pressed ? touchDown(kMouseTouchSource, position) : touchUp(kMouseTouchSource, position);
    return;
  }
  pointerButtons_[button].set(pressed);
  pointer_.buttons[button] = pointerButtons_[button].state();
}

// Skips touches that have ended or are waiting to end, so a second up for the same source finds
// nothing, and a new down starts a new touch. The pointer is into touches_ and is good only until
// that vector grows or is erased from.
InputState::TrackedTouch* InputState::activeTouch(std::uint64_t source) {
  for (TrackedTouch& t : touches_) {
    if (t.source != source || t.endPending) continue;
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) continue;
    return &t;
  }
  return nullptr;
}

// Gives the smallest id not in the list. With ids 0 and 2 present it returns 1. A touch still
// showing Ended keeps its id, so a new finger in that frame gets a different one. The loop ends
// because the list is finite.
int InputState::freeTouchId() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(touches_.begin(), touches_.end(),
                                  [id](const TrackedTouch& t) { return t.touch.id == id; });
    if (!used) return id;
  }
}

void InputState::touchDown(std::uint64_t source, Vec2 position) {
  const Change change(*this, {.type = InputEventType::TouchDown, .source = source, .position = position});
  if (activeTouch(source)) {  // a repeated down without an up: take it as a move
    touchMoved(source, position);
    return;
  }
  TrackedTouch t;
  t.source = source;
  t.touch.id = freeTouchId();
  t.touch.position = position;
  t.touch.phase = TouchPhase::Began;
  touches_.push_back(t);
  // The first touch becomes primary. When it ends, another finger already down does not take over;
  // the next new touch does.
  if (!primarySource_) {
    primarySource_ = source;
    pointer_.position = position;
    pointerButtons_[0].press();
    pointer_.buttons[0] = pointerButtons_[0].state();
  }
}

void InputState::touchMoved(std::uint64_t source, Vec2 position) {
  const Change change(*this, {.type = InputEventType::TouchMove, .source = source, .position = position});
  TrackedTouch* t = activeTouch(source);
  if (!t) return;
  // Adds up the moves of one frame: going from x 10 to 14 and then to 11 gives a delta of 4 - 3 =
  // 1.
  t->touch.delta += position - t->touch.position;
  t->touch.position = position;
  // Began is kept, so a finger that lands and moves within one frame still shows as new.
  if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
  if (primarySource_ == source) pointer_.position = position;
}

void InputState::touchUp(std::uint64_t source, Vec2 position) {
  const Change change(*this, {.type = InputEventType::TouchUp, .source = source, .position = position});
  TrackedTouch* t = activeTouch(source);
  if (!t) return;
  // The last step counts into delta and position before the phase changes. The pointer t stays
  // valid because moving does not resize touches_.
  touchMoved(source, position);
  endTouch(*t, false);
}

void InputState::touchUp(std::uint64_t source) {
  const Change change(*this, {.type = InputEventType::TouchLift, .source = source});
  if (TrackedTouch* t = activeTouch(source)) endTouch(*t, false);
}

void InputState::touchCanceled(std::uint64_t source) {
  const Change change(*this, {.type = InputEventType::TouchCancel, .source = source});
  if (TrackedTouch* t = activeTouch(source)) endTouch(*t, true);
}

void InputState::endTouch(TrackedTouch& t, bool canceled) {
  // The pointer button stays pressed along with the touch, as retire waits for beginFrame too.
  if (t.touch.phase == TouchPhase::Began) {  // let Began be seen for one frame first
    t.endPending = true;
    t.cancelPending = canceled;
    return;
  }
  t.touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  retire(t);
}

// Frees the primary role and releases pointer button 0; for other touches it does nothing. An
// empty primarySource_ differs from any source, so that case returns as well.
void InputState::retire(const TrackedTouch& t) {
  if (primarySource_ != t.source) return;
  primarySource_.reset();
  pointerButtons_[0].release();
  pointer_.buttons[0] = pointerButtons_[0].state();
}

const Touch& InputState::touch(int index) const {
  // Static, so the returned reference stays valid. Its id of -1 is one that freeTouchId never
  // hands out.
  static const Touch kNone{-1, {}, {}, TouchPhase::Canceled};
  if (index < 0 || index >= touchCount()) {
    log::warn(kTag, "touch: index " + std::to_string(index) + " is out of range (count " +
                        std::to_string(touchCount()) + ")");
    return kNone;
  }
  return touches_[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> InputState::touches() const {
  std::vector<Touch> out;
  out.reserve(touches_.size());
  for (const TrackedTouch& t : touches_) out.push_back(t.touch);
  return out;
}

void InputState::setJoystickButton(int button, bool pressed) {
  const Change change(*this, {.type = InputEventType::JoystickButton, .code = button, .pressed = pressed});
  if (button < 0 || button >= kJoystickButtonCount) {
    log::warn(kTag, "joystick button " + std::to_string(button) + " is out of range 0..19; ignored");
    return;
  }
  joystick_[static_cast<std::size_t>(button)].set(pressed);
}

ButtonState InputState::joystickButton(int button) const {
  // Reading out of range gives an idle state without a log entry, unlike setting.
  if (button < 0 || button >= kJoystickButtonCount) return {};
  return joystick_[static_cast<std::size_t>(button)].state();
}

void InputState::setControllerAxis(ControllerAxis axis, float value) {
  const Change change(*this, {.type = InputEventType::ControllerAxis, .code = static_cast<int>(axis), .value = value});
  const int i = static_cast<int>(axis);
  if (i < 0 || i >= static_cast<int>(ControllerAxis::Count)) {
    log::warn(kTag, "controller axis " + std::to_string(i) + " is out of range; ignored");
    return;
  }
  // Must come before the clamp, which would pass NaN through unchanged.
  if (std::isnan(value)) {
    log::warn(kTag, "controller axis value is NaN; using 0");
    value = 0;
  }
  const bool trigger = axis == ControllerAxis::TriggerLeft || axis == ControllerAxis::TriggerRight;
  // Triggers run from 0 to 1 and the other axes from -1 to 1, so -0.3 becomes 0 on a trigger and
  // stays -0.3 on a stick.
  value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
  axes_[static_cast<std::size_t>(i)] = value;
  // Triggers also act as joystick buttons, pressed above the halfway point: 0.6 presses, while
  // exactly 0.5 releases.
  if (axis == ControllerAxis::TriggerLeft) joystick_[kLeftTriggerButton].set(value > 0.5f);
  if (axis == ControllerAxis::TriggerRight) joystick_[kRightTriggerButton].set(value > 0.5f);
}

float InputState::controllerAxis(ControllerAxis axis) const {
  const int i = static_cast<int>(axis);
  if (i < 0 || i >= static_cast<int>(ControllerAxis::Count)) return 0;
  return axes_[static_cast<std::size_t>(i)];
}

void InputState::setDpad(DpadDirection direction, bool pressed) {
  const Change change(*this, {.type = InputEventType::Dpad, .code = static_cast<int>(direction), .pressed = pressed});
  // The mask keeps the index within 0..3, so a value of 5 would land on entry 1.
  dpad_[static_cast<std::size_t>(direction) & 3u] = pressed;
}

// Opposite directions held together cancel out to 0; dpadY works the same way.
float InputState::dpadX() const {
  return (dpad_[static_cast<int>(DpadDirection::Right)] ? 1.0f : 0.0f) -
         (dpad_[static_cast<int>(DpadDirection::Left)] ? 1.0f : 0.0f);
}

float InputState::dpadY() const {
  return (dpad_[static_cast<int>(DpadDirection::Up)] ? 1.0f : 0.0f) -
         (dpad_[static_cast<int>(DpadDirection::Down)] ? 1.0f : 0.0f);
}

void InputState::releaseController() {
  const Change change(*this, {.type = InputEventType::ReleaseController});
  // Goes through release() so that buttons held at this moment end like ordinary ones. Keys and
  // touches are not affected.
  for (ButtonTracker& b : joystick_) b.release();
  axes_.fill(0);
  dpad_.fill(false);
}

void InputState::setScreenSize(int width, int height) {
  // Comes before the Change, so an unchanged size never reaches the sink and does not fill a
  // recording.
  if (width == width_ && height == height_) return;  // the window reports its size every frame
  const Change change(*this, {.type = InputEventType::ScreenSize, .width = width, .height = height});
  if (width <= 0 || height <= 0) {
    log::warn(kTag, "screen size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is not positive; keeping " + std::to_string(width_) + "x" + std::to_string(height_));
    return;
  }
  width_ = width;
  height_ = height;
}

}  // namespace zuvo
