#pragma once
// Scripted input: timed events played into the input snapshot by game time,
// for tests and the headless runner (--input FILE).
//
// File format (UTF-8 text, one event per line; '#' starts a comment; blank
// lines are ignored; fields are separated by spaces or tabs):
//
//   <seconds> touch_down <id> <x> <y>     finger <id> (0..99) lands at (x, y)
//   <seconds> touch_move <id> <x> <y>
//   <seconds> touch_up <id> [<x> <y>]     lifts, optionally moving first
//   <seconds> touch_cancel <id>
//   <seconds> key_down <key>              key names as in key.h: up, space, enter...
//   <seconds> key_up <key>
//   <seconds> axis <axis name> <value>    e.g. "axis Horizontal -1", "axis 1_X axis 0.5";
//                                         value in [-1, 1], held until set again
//   <seconds> button_down <n>             joystick 1 button n, 0..19
//   <seconds> button_up <n>
//
// <seconds> is game time from the start of playback, >= 0 and never
// decreasing from line to line. Positions are render pixels with a bottom-left
// origin. <id> names a finger within the script; the game sees the usual
// smallest-free touch id. A down and up at the same time still shows the touch
// as Began for one frame, then Ended. Parsing is strict: every bad line is
// reported with its number and the whole file is rejected. Numbers are read
// locale-free. Cost: linear in the text; playback is O(due events) per frame.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/math/vector.h"

namespace zuvo {

enum class ScriptEventType { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Axis, ButtonDown, ButtonUp };

struct ScriptEvent {
  double time = 0;  // seconds after playback starts
  ScriptEventType type = ScriptEventType::KeyDown;
  int number = 0;     // touch id or joystick button
  Vec2 position;      // touches
  bool hasPosition = false;  // touch_up with a final position
  Key key = Key::Space;
  std::string axis;   // axis name
  float value = 0;

  // Builders for tests and tools.
  static ScriptEvent touchDown(double time, int id, Vec2 position);
  static ScriptEvent touchMove(double time, int id, Vec2 position);
  static ScriptEvent touchUp(double time, int id);
  static ScriptEvent keyDown(double time, Key key);
  static ScriptEvent keyUp(double time, Key key);
  static ScriptEvent axisValue(double time, std::string name, float value);
  static ScriptEvent buttonDown(double time, int button);
  static ScriptEvent buttonUp(double time, int button);
};

struct InputScript {
  std::vector<ScriptEvent> events;  // in time order
};

struct InputScriptParse {
  std::optional<InputScript> script;  // empty when any line was bad
  std::vector<std::string> errors;    // "line 3: unknown key \"spcae\""
};

inline constexpr int kMaxScriptTouchId = 99;
// Script files are hand-written or recorded: a megabyte is tens of thousands of lines.
inline constexpr std::size_t kMaxInputScriptBytes = 1 << 20;

InputScriptParse parseInputScript(std::string_view text);
// Reads and parses a file; logs every error (with the path) and returns
// nullopt when the file is missing, a folder, unreadable, longer than
// kMaxInputScriptBytes (read no further than that) or rejected.
std::optional<InputScript> loadInputScriptFile(const std::string& path);

}  // namespace zuvo
