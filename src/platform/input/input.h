#pragma once
// The input module the game reads: the frame snapshot plus named axes and
// buttons, and scripted input played by game time.
//
// Per frame (engine frame step 2): beginFrame(); feed SDL events (through
// SdlInputFeed) and/or apply scripted events; endFrame(gameTime, realDt).
// endFrame plays the script events due by `gameTime` (seconds) and eases the
// key axes over `realDt` (seconds), so the game sees this frame's input.
//
// Unknown axis or button names log once each and read 0 / false.
// Cost: lookups are a few string compares. Lifetime: plain object; owns only
// its snapshot and script.
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/input/input_script.h"
#include "platform/input/input_state.h"
#include "platform/input/key_axis.h"

namespace zuvo {

class Input {
 public:
  InputState& state() { return state_; }
  const InputState& state() const { return state_; }

  void beginFrame();
  void endFrame(double gameTime, float realDt);

  // Named axes in [-1, 1]: "Horizontal", "Vertical", "1_X axis", "1_5th axis".
  // The source with the larger magnitude wins (keys, stick, D-pad, script).
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;  // keys unsmoothed (-1/0/1)

  // Named buttons: "Submit", "Cancel", "joystick 1 button N".
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;

  ButtonState key(Key k) const { return state_.key(k); }

  // Scripted input. play() replaces any script; its times count from
  // `startTime` (game seconds). apply() takes effect at once.
  void playScript(InputScript script, double startTime = 0);
  // The same from events the caller keeps: they are copied into the storage
  // of the script played before, so a steady feed allocates nothing.
  void playEvents(const std::vector<ScriptEvent>& events, double startTime = 0);
  void apply(const ScriptEvent& event);
  // A scripted value of a named axis (what "axis NAME VALUE" does), clamped
  // to [-1, 1], NaN as 0; an unknown name logs once and is ignored.
  void setScriptedAxis(std::string_view name, float value);

  // Every change to the snapshot and the scripted axes goes to `sink` (see
  // InputState::setEventSink); null: none. Not owned.
  void setEventSink(InputEventSink* sink);
  bool scriptPlaying() const { return next_ < script_.events.size(); }

 private:
  float axisValue(std::string_view name, bool raw) const;
  ButtonState buttonState(std::string_view name) const;
  void warnUnknown(std::string_view kind, std::string_view name) const;

  InputState state_;
  KeyAxis horizontal_, vertical_;
  std::unordered_map<std::string, float> scriptedAxes_;
  InputScript script_;
  std::size_t next_ = 0;
  double scriptStart_ = 0;
  mutable std::set<std::string, std::less<>> warned_;
  InputEventSink* sink_ = nullptr;
};

// Source id of script finger `id` in the snapshot (distinct from SDL fingers
// and from the mouse).
std::uint64_t scriptTouchSource(int id);

}  // namespace zuvo
