#pragma once
// What game code reads of the input: this frame's snapshot of the current
// engine's input module. Without an engine or an input module every read is
// 0 / false / empty, so a scene runs without input.
//
// Positions are render pixels with a bottom-left origin. Names of axes and
// buttons are those of named_axes.h; an unknown one logs once and reads 0.
#include <string_view>

#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/math/vector.h"

namespace zuvo::input {

// "Horizontal", "Vertical", "1_X axis", "1_5th axis", in [-1, 1].
float getAxis(std::string_view name);
float getAxisRaw(std::string_view name);  // keys unsmoothed

// "Submit", "Cancel", "joystick 1 button N".
bool getButton(std::string_view name);
bool getButtonDown(std::string_view name);
bool getButtonUp(std::string_view name);

bool getKey(Key key);
bool getKeyDown(Key key);
bool getKeyUp(Key key);

int touchCount();
// Touch `index` of this frame; out of range logs and gives an empty touch.
Touch getTouch(int index);

// The primary pointer: the mouse, or the first finger while it is down.
Vec2 mousePosition();
// 0 = left (also the first finger), 1 = right, 2 = middle; others log and read false.
bool getMouseButton(int button);
bool getMouseButtonDown(int button);
bool getMouseButtonUp(int button);

// Render size in pixels (0 without an input module).
int screenWidth();
int screenHeight();

}  // namespace zuvo::input
