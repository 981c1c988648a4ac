/*
 * Combines keys, sticks, the d-pad, joystick buttons and scripted values into named axes and
 * buttons. endFrame plays the script events that are due into the shared input state and then
 * advances the two keyboard axes, which the name lookups read. Script events and applyInputEvent
 * both drive that same state through its setters, so queries do not distinguish them from device
 * input. An optional sink is told about input events.
 */
#include "platform/input/input.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/input/named_axes.h"

namespace zuvo {
namespace {

// Events at most this much later than the frame's game time still play in it,
// so float noise in the clock does not push a tap into the next frame.
constexpr double kTimeSlack = 1e-6;

// Alternates count once and opposites cancel: Right with D gives 1, Right with A gives 0.
float keyDirection(const InputState& s, Key positive, Key positiveAlt, Key negative, Key negativeAlt) {
  const bool pos = s.key(positive).held || s.key(positiveAlt).held;
  const bool neg = s.key(negative).held || s.key(negativeAlt).held;
  return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

// Compares magnitudes but keeps the sign: -0.8 replaces 0.5, while -0.5 does not, because a tie
// keeps the earlier value.
void takeLarger(float& best, float candidate) {
  if (std::fabs(candidate) > std::fabs(best)) best = candidate;
}

}  // namespace

// The id fills the low 32 bits under a fixed prefix. Casting to unsigned first stops a negative id
// from sign-extending over the prefix: -1 gives 0x5C000000FFFFFFFF.
std::uint64_t scriptTouchSource(int id) { return 0x5C00'0000'0000'0000ull | static_cast<std::uint32_t>(id); }

void Input::beginFrame() { state_.beginFrame(); }

void Input::endFrame(double gameTime, float realDt) {
  // Stops at the first event that is not due, so events must be sorted by time; an early one
  // behind a late one has to wait. A long frame plays several at once. With a start of 10, an
  // event at 0.5 plays once game time reaches 10.5, less the slack.
  while (next_ < script_.events.size() && scriptStart_ + script_.events[next_].time <= gameTime + kTimeSlack)
    apply(script_.events[next_++]);
  // Runs after the script so that keys it pressed or released count in this frame's update.
  horizontal_.update(keyDirection(state_, Key::Right, Key::D, Key::Left, Key::A), realDt);
  vertical_.update(keyDirection(state_, Key::Up, Key::W, Key::Down, Key::S), realDt);
}

float Input::axisValue(std::string_view name, bool raw) const {
  const auto axis = namedAxisFromName(name);
  if (!axis) {
    warnUnknown("axis", name);
    return 0;
  }
  float best = 0;
  switch (*axis) {
    case NamedAxis::Horizontal:
      // Raw affects only the keyboard part. The sources are not added up; the strongest wins, so a
      // raw key value of 1 against a stick at -0.4 reads 1.
      best = raw ? keyDirection(state_, Key::Right, Key::D, Key::Left, Key::A) : horizontal_.value();
      takeLarger(best, applyDeadZone(state_.controllerAxis(ControllerAxis::LeftX), kStickDeadZone));
      takeLarger(best, state_.dpadX());
      break;
    case NamedAxis::Vertical:
      best = raw ? keyDirection(state_, Key::Up, Key::W, Key::Down, Key::S) : vertical_.value();
      takeLarger(best, applyDeadZone(state_.controllerAxis(ControllerAxis::LeftY), kStickDeadZone));
      takeLarger(best, state_.dpadY());
      break;
    // Reads the stick alone, without keys or d-pad, and ignores the raw flag.
    case NamedAxis::StickX:
      best = applyDeadZone(state_.controllerAxis(ControllerAxis::LeftX), kStickDeadZone);
      break;
    case NamedAxis::DpadX:
      best = state_.dpadX();
      break;
  }
  // A scripted value competes like any other source, so a scripted 0 does not silence a held key
  // or stick. The lookup uses the caller's exact text.
  if (const auto it = scriptedAxes_.find(std::string(name)); it != scriptedAxes_.end()) takeLarger(best, it->second);
  return best;
}

float Input::getAxis(std::string_view name) const { return axisValue(name, false); }
float Input::getAxisRaw(std::string_view name) const { return axisValue(name, true); }

// Merges the bindings flag by flag. If one bound key is held while another goes down, down is
// reported again; if one of two held keys comes up, held and up are both true.
ButtonState Input::buttonState(std::string_view name) const {
  const auto button = namedButtonFromName(name);
  if (!button) {
    warnUnknown("button", name);
    return {};
  }
  ButtonState out;
  auto merge = [&out](ButtonState s) {
    out.held |= s.held;
    out.down |= s.down;
    out.up |= s.up;
  };
  for (Key k : button->keys()) merge(state_.key(k));
  for (int b : button->joystickButtons()) merge(state_.joystickButton(b));
  return out;
}

bool Input::getButton(std::string_view name) const { return buttonState(name).held; }
bool Input::getButtonDown(std::string_view name) const { return buttonState(name).down; }
bool Input::getButtonUp(std::string_view name) const { return buttonState(name).up; }

void Input::warnUnknown(std::string_view kind, std::string_view name) const {
  // Names are often queried every frame, so each is logged once. Axes and buttons share the set: a
  // name already reported as an axis is not reported again as a button.
  if (warned_.find(name) != warned_.end()) return;
  warned_.emplace(name);
  log::warn("input", "unknown " + std::string(kind) + " name \"" + std::string(name) + "\"; reads as not pressed / 0");
}

// Event times are relative to startTime, which is on the game clock passed to endFrame. Replacing
// a script drops its unplayed events but leaves the input state as it is.
void Input::playScript(InputScript script, double startTime) {
  script_ = std::move(script);
  next_ = 0;
  scriptStart_ = startTime;
}

void Input::playEvents(const std::vector<ScriptEvent>& events, double startTime) {
  // Replaces only the event list; anything else held in the script object stays.
  script_.events.assign(events.begin(), events.end());
  next_ = 0;
  scriptStart_ = startTime;
}

void Input::apply(const ScriptEvent& e) {
  switch (e.type) {
    case ScriptEventType::TouchDown: state_.touchDown(scriptTouchSource(e.number), e.position); break;
    case ScriptEventType::TouchMove: state_.touchMoved(scriptTouchSource(e.number), e.position); break;
    case ScriptEventType::TouchUp:
      // Without a position, the touch is lifted through the overload that takes only its source.
      if (e.hasPosition) state_.touchUp(scriptTouchSource(e.number), e.position);
      else state_.touchUp(scriptTouchSource(e.number));
      break;
    case ScriptEventType::TouchCancel: state_.touchCanceled(scriptTouchSource(e.number)); break;
    case ScriptEventType::KeyDown: state_.setKey(e.key, true); break;
    case ScriptEventType::KeyUp: state_.setKey(e.key, false); break;
    case ScriptEventType::Axis: setScriptedAxis(e.axis, e.value); break;
    case ScriptEventType::ButtonDown: state_.setJoystickButton(e.number, true); break;
    case ScriptEventType::ButtonUp: state_.setJoystickButton(e.number, false); break;
  }
}

void Input::setScriptedAxis(std::string_view name, float value) {
  if (!namedAxisFromName(name)) {
    warnUnknown("axis", name);
    return;
  }
  // The sink receives the value before clamping. Applying that event later passes through this
  // method again and ends in the same stored value.
  if (sink_) sink_->onInputEvent({.type = InputEventType::ScriptedAxis, .value = value, .axis = std::string(name)});
  // NaN is tested first because fmin and fmax return the other operand when one is NaN, which
  // would turn it into 1. Other values are limited to -1 to 1, so 2.5 is stored as 1.
  scriptedAxes_[std::string(name)] = std::isnan(value) ? 0.0f : std::fmax(-1.0f, std::fmin(1.0f, value));
}

// The state gets the same sink, while scripted axes are reported from this class. Null turns the
// scripted axis reports off.
void Input::setEventSink(InputEventSink* sink) {
  sink_ = sink;
  state_.setEventSink(sink);
}

// With a sink attached, a ScriptedAxis event applied here is reported to it again.
void applyInputEvent(Input& input, const InputEvent& e) {
  InputState& s = input.state();
  switch (e.type) {
    case InputEventType::Key: s.setKey(static_cast<Key>(e.code), e.pressed); break;
    case InputEventType::MouseMove: s.mouseMoved(e.position); break;
    case InputEventType::MouseButton: s.mouseButton(e.code, e.pressed, e.position); break;
    case InputEventType::TouchDown: s.touchDown(e.source, e.position); break;
    case InputEventType::TouchMove: s.touchMoved(e.source, e.position); break;
    case InputEventType::TouchUp: s.touchUp(e.source, e.position); break;
    case InputEventType::TouchLift: s.touchUp(e.source); break;
    case InputEventType::TouchCancel: s.touchCanceled(e.source); break;
    case InputEventType::JoystickButton: s.setJoystickButton(e.code, e.pressed); break;
    case InputEventType::ControllerAxis: s.setControllerAxis(static_cast<ControllerAxis>(e.code), e.value); break;
    case InputEventType::Dpad: s.setDpad(static_cast<DpadDirection>(e.code), e.pressed); break;
    case InputEventType::ReleaseController: s.releaseController(); break;
    case InputEventType::ScreenSize: s.setScreenSize(e.width, e.height); break;
    case InputEventType::ScriptedAxis: input.setScriptedAxis(e.axis, e.value); break;
    // Neither of these changes any input state.
    case InputEventType::Focus:
    case InputEventType::Count: break;
  }
}

}  // namespace zuvo
