/*
 * Builds timed input events, either singly through the ScriptEvent builders or from script text.
 * Text passes line by line through splitFields and parseArguments, with parseNumber insisting on
 * complete, finite numbers. A bad line adds an error and parsing goes on, so one run reports the
 * faults of the whole text, but a script comes out only when there were none. The split fields are
 * views into the caller's text; the events copy what they keep.
 */
#include "platform/input/input_script.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/input/input_state.h"
#include "platform/input/named_axes.h"

namespace zuvo {

// The builders store their arguments unchecked; the range checks on ids, buttons, axis names and
// times belong to the text parser.
ScriptEvent ScriptEvent::touchDown(double time, int id, Vec2 position) {
  ScriptEvent e;
  e.time = time;
  e.type = ScriptEventType::TouchDown;
  e.number = id;
  e.position = position;
  e.hasPosition = true;
  return e;
}
ScriptEvent ScriptEvent::touchMove(double time, int id, Vec2 position) {
  ScriptEvent e = touchDown(time, id, position);
  e.type = ScriptEventType::TouchMove;
  return e;
}
// Leaves hasPosition false, which marks a lift without a final position; position itself stays at
// its default.
ScriptEvent ScriptEvent::touchUp(double time, int id) {
  ScriptEvent e;
  e.time = time;
  e.type = ScriptEventType::TouchUp;
  e.number = id;
  return e;
}
ScriptEvent ScriptEvent::keyDown(double time, Key key) {
  ScriptEvent e;
  e.time = time;
  e.type = ScriptEventType::KeyDown;
  e.key = key;
  return e;
}
ScriptEvent ScriptEvent::keyUp(double time, Key key) {
  ScriptEvent e = keyDown(time, key);
  e.type = ScriptEventType::KeyUp;
  return e;
}
ScriptEvent ScriptEvent::axisValue(double time, std::string name, float value) {
  ScriptEvent e;
  e.time = time;
  e.type = ScriptEventType::Axis;
  e.axis = std::move(name);
  e.value = value;
  return e;
}
ScriptEvent ScriptEvent::buttonDown(double time, int button) {
  ScriptEvent e;
  e.time = time;
  e.type = ScriptEventType::ButtonDown;
  e.number = button;
  return e;
}
ScriptEvent ScriptEvent::buttonUp(double time, int button) {
  ScriptEvent e = buttonDown(time, button);
  e.type = ScriptEventType::ButtonUp;
  return e;
}

namespace {

// Treats a carriage return as a separator, so lines ending in CR LF parse like those ending in LF.
// Runs of separators give no empty fields. The result points into the line's characters, which
// must outlive it.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

template <class T>
std::optional<T> parseNumber(std::string_view s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must use up the whole field: "12x" fails, and so does "1.5" read as an int, because
  // parsing stops at the dot. A value too large for T fails through ec.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan" for floating types, so they are turned away here; the
    // range checks of the callers can then rely on ordinary comparisons.
    if (!std::isfinite(v)) return std::nullopt;
  }
  return v;
}

// Parses the fields after the time and command; returns an error text or "".
std::string parseArguments(std::string_view command, const std::vector<std::string_view>& f, ScriptEvent& e) {
  // Needs at least two fields, or the unsigned subtraction wraps; parseInputScript checks that
  // first. For "2.5 touch_down 0 100 200" there are five fields, so args is 3 and the arguments
  // are f[2] to f[4]. On an error the event may be half filled, and the caller discards it.
  const std::size_t args = f.size() - 2;
  auto quoted = [](std::string_view s) { return "\"" + std::string(s) + "\""; };
  auto touchId = [&](std::string_view s) -> std::string {
    const auto id = parseNumber<int>(s);
    if (!id || *id < 0 || *id > kMaxScriptTouchId) return "touch id " + quoted(s) + " is not a whole number 0..99";
    e.number = *id;
    return "";
  };
  auto position = [&](std::string_view xs, std::string_view ys) -> std::string {
    const auto x = parseNumber<float>(xs), y = parseNumber<float>(ys);
    if (!x || !y) return "position " + quoted(xs) + " " + quoted(ys) + " is not two numbers";
    e.position = {*x, *y};
    e.hasPosition = true;
    return "";
  };

  if (command == "touch_down" || command == "touch_move") {
    e.type = command == "touch_down" ? ScriptEventType::TouchDown : ScriptEventType::TouchMove;
    if (args != 3) return std::string(command) + " takes <id> <x> <y>";
    // The argument count is checked before any f[2] or later is read, here and in the other
    // commands.
    if (std::string err = touchId(f[2]); !err.empty()) return err;
    return position(f[3], f[4]);
  }
  if (command == "touch_up") {
    e.type = ScriptEventType::TouchUp;
    if (args != 1 && args != 3) return "touch_up takes <id> [<x> <y>]";
    if (std::string err = touchId(f[2]); !err.empty()) return err;
    // Three arguments mean a final position; with one, hasPosition stays false.
    return args == 3 ? position(f[3], f[4]) : "";
  }
  if (command == "touch_cancel") {
    e.type = ScriptEventType::TouchCancel;
    if (args != 1) return "touch_cancel takes <id>";
    return touchId(f[2]);
  }
  if (command == "key_down" || command == "key_up") {
    e.type = command == "key_down" ? ScriptEventType::KeyDown : ScriptEventType::KeyUp;
    if (args != 1) return std::string(command) + " takes <key>";
    const auto key = keyFromName(f[2]);
    if (!key) return "unknown key " + quoted(f[2]);
    e.key = *key;
    return "";
  }
  if (command == "axis") {
    e.type = ScriptEventType::Axis;
    if (args < 2) return "axis takes <axis name> <value>";
    std::string name(f[2]);
    // Axis names may contain spaces, so everything between the command and the last field is
    // joined again. In "0 axis 1_X axis 0.5" the name starts as "1_X", the loop adds "axis" and
    // stops before "0.5". Several spaces in a row become one.
    for (std::size_t i = 3; i + 1 < f.size(); ++i) name += " " + std::string(f[i]);
    if (!namedAxisFromName(name)) return "unknown axis " + quoted(name);
    const auto value = parseNumber<float>(f.back());
    // Out of range values are an error here, not clamped, so a typing mistake in a script is
    // reported.
    if (!value || *value < -1.0f || *value > 1.0f) return "axis value " + quoted(f.back()) + " is not in -1..1";
    e.axis = std::move(name);
    e.value = *value;
    return "";
  }
  if (command == "button_down" || command == "button_up") {
    e.type = command == "button_down" ? ScriptEventType::ButtonDown : ScriptEventType::ButtonUp;
    if (args != 1) return std::string(command) + " takes <button>";
    const auto n = parseNumber<int>(f[2]);
    if (!n || *n < 0 || *n >= kJoystickButtonCount) return "button " + quoted(f[2]) + " is not 0..19";
    e.number = *n;
    return "";
  }
  return "unknown command " + quoted(command);
}

}  // namespace

InputScriptParse parseInputScript(std::string_view text) {
  InputScriptParse result;
  InputScript script;
  double lastTime = 0;
  int lineNumber = 0;
  std::size_t begin = 0;
  // The comparison is <= so that the text after the last newline is visited too, even when it is
  // empty. When end is text.size(), begin becomes one more than that and the loop ends.
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    ++lineNumber;
    // A '#' cuts the line wherever it stands, even inside a field. A line that held only a comment
    // then has no fields and is skipped, though it still counts in lineNumber.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.empty()) continue;

    auto fail = [&](const std::string& why) { result.errors.push_back("line " + std::to_string(lineNumber) + ": " + why); };
    if (fields.size() < 2) {
      fail("expected <seconds> <command> ...");
      continue;
    }
    const auto time = parseNumber<double>(fields[0]);
    if (!time || *time < 0) {
      fail("time \"" + std::string(fields[0]) + "\" is not a number of seconds >= 0");
      continue;
    }
    // Equal times are allowed, so several events can share one moment; they keep the order of
    // their lines.
    if (*time < lastTime) {
      fail("time " + std::string(fields[0]) + " is earlier than the line before");
      continue;
    }
    ScriptEvent e;
    e.time = *time;
    if (std::string err = parseArguments(fields[1], fields, e); !err.empty()) {
      fail(err);
      continue;
    }
    // Moves on only after a good line, so a mistyped late time on a bad line does not make the
    // lines after it fail as well.
    lastTime = *time;
    script.events.push_back(std::move(e));
  }
  // Text with no events and no errors still gives a script, an empty one; nullopt means that some
  // line was bad.
  if (result.errors.empty()) result.script = std::move(script);
  return result;
}

std::optional<InputScript> loadInputScriptFile(const std::string& path) {
  std::string why;
  const std::optional<std::string> text = readFileBounded(path, kMaxInputScriptBytes, why);
  if (!text) {
    log::error("input", "input script " + why);
    return std::nullopt;
  }
  InputScriptParse parsed = parseInputScript(*text);
  // Each bad line gets its own log entry, so a file can be corrected in one go.
  for (const std::string& err : parsed.errors) log::error("input", "input script " + path + ", " + err);
  if (!parsed.script) log::error("input", "input script " + path + " rejected");
  return std::move(parsed.script);
}

}  // namespace zuvo
