/*
 * Gives game code free functions over the current engine's input snapshot. Each read goes through
 * current() to find the module's Input, then forwards to it or returns a neutral value when there
 * is none. Nothing is cached between calls, and nothing here changes the input.
 */
#include "platform/input/input_api.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"

namespace zuvo::input {
namespace {

// Looked up afresh on every read, so a change of engine or module takes effect at the next call.
// Callers must handle null.
const Input* current() {
  const Engine* engine = Engine::currentOrNull();
  const InputModule* module = engine ? engine->module<InputModule>() : nullptr;
  return module ? &module->input() : nullptr;
}

// The range check guards the array index below and comes before the engine lookup, so a bad number
// is logged even when no engine exists.
ButtonState pointerButton(int button) {
  if (button < 0 || button >= kPointerButtonCount) {
    log::warn("input", "mouse button " + std::to_string(button) + " does not exist (0..2); reads false");
    return {};
  }
  const Input* in = current();
  return in ? in->state().pointer().buttons[static_cast<std::size_t>(button)] : ButtonState{};
}

ButtonState keyState(Key key) {
  const Input* in = current();
  return in ? in->key(key) : ButtonState{};
}

}  // namespace

float getAxis(std::string_view name) {
  const Input* in = current();
  return in ? in->getAxis(name) : 0.0f;
}

float getAxisRaw(std::string_view name) {
  const Input* in = current();
  return in ? in->getAxisRaw(name) : 0.0f;
}

bool getButton(std::string_view name) {
  const Input* in = current();
  // The null test must come first; it short-circuits the call when there is no input.
  return in && in->getButton(name);
}

bool getButtonDown(std::string_view name) {
  const Input* in = current();
  return in && in->getButtonDown(name);
}

bool getButtonUp(std::string_view name) {
  const Input* in = current();
  return in && in->getButtonUp(name);
}

bool getKey(Key key) { return keyState(key).held; }
bool getKeyDown(Key key) { return keyState(key).down; }
bool getKeyUp(Key key) { return keyState(key).up; }

int touchCount() {
  const Input* in = current();
  return in ? in->state().touchCount() : 0;
}

Touch getTouch(int index) {
  const Input* in = current();
  if (!in) return {};
  // The index is passed on unchecked; the snapshot deals with one out of range.
  return in->state().touch(index);
}

Vec2 mousePosition() {
  const Input* in = current();
  return in ? in->state().pointer().position : Vec2{};
}

bool getMouseButton(int button) { return pointerButton(button).held; }
bool getMouseButtonDown(int button) { return pointerButton(button).down; }
bool getMouseButtonUp(int button) { return pointerButton(button).up; }

// Can be 0, so check it before dividing by it.
int screenWidth() {
  const Input* in = current();
  return in ? in->state().screenWidth() : 0;
}

int screenHeight() {
  const Input* in = current();
  return in ? in->state().screenHeight() : 0;
}

}  // namespace zuvo::input
