#pragma once
// Connects the game window's events to the engine: input events go to the
// input module, focus changes through it (so a replay holds them) to the
// engine (a running round pauses and the settings are saved on focus loss),
// a close request quits at the end of the frame, and the window and render
// sizes keep the pointer in render pixels.
// F3 switches the physics and navigation debug lines on and off
// (debug_draw_toggle.h).
namespace zuvo {

class Engine;
class InputModule;
class RenderModule;

// Installs the pump on `input`; it runs inside every input phase. Both
// modules are owned by `engine` and outlive the pump.
void connectWindowEvents(Engine& engine, InputModule& input, RenderModule& render);

}  // namespace zuvo
