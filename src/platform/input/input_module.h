#pragma once
// The input engine module: owns the input snapshot (Input) and the SDL event
// feed, and refreshes them once per frame in Phase::Input:
//   beginFrame(); queued SDL events; the event pump; endFrame(game time, real dt).
// Game code reads it through input_api.h, never through this header.
//
// SDL events: handleEvent() called from the event pump (set with
// setEventPump, run inside the input phase) applies at once. Called at any
// other time (a main loop that polls SDL before runFrame) the event is kept
// and applied in the next frame's input phase, so a press is never lost and
// never seen before the frame it belongs to.
//
// Scripted input plays by game time from the moment it is handed over; key
// axes ease on real time, so they still move at time scale 0.
//
// Recording and playback: a recorder hears every change to the snapshot
// (devices, scripts, played events) and every window focus change, each with
// its frame. During playback the devices, scripts, played events, screen
// sizes and window focus are all ignored; instead every input phase applies
// the playback's events of that frame at the same points (those recorded
// between frames before the frame's edges are cleared, the others after).
//
// Lifetime: owned by the engine. Holds SDL game controllers only after
// openControllers(); then it must go before SDL_Quit (the engine destroys its
// modules in its destructor).
#include <cstdint>
#include <functional>
#include <span>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace zuvo {

// Hears the recorded events; see InputModule::setRecorder.
class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  virtual void record(const TimedInputEvent& event) = 0;
};

// Gives the events to play in one frame; see InputModule::setPlayback.
class InputPlayback {
 public:
  virtual ~InputPlayback() = default;
  // The events of `frame` recorded before (or inside) its input phase, in
  // their order; the span stays valid until the next call.
  virtual std::span<const TimedInputEvent> eventsFor(std::uint64_t frame, bool beforeFrame) = 0;
};

class InputModule final : public EngineModule {
 public:
  explicit InputModule(Engine& engine);
  ~InputModule() override;
  InputModule(const InputModule&) = delete;
  InputModule& operator=(const InputModule&) = delete;

  Input& input();
  const Input& input() const;

  void handleEvent(const SDL_Event& event);
  // Runs inside every input phase, after last frame's edges are cleared and
  // before the script and key axes advance; it polls SDL and calls
  // handleEvent. An empty function removes it.
  void setEventPump(std::function<void()> pump);

  // Opens the attached game controllers (SDL must be initialised). False,
  // logged, when the controller subsystem is unavailable.
  bool openControllers();
  // Window size in SDL window coordinates, for scaling the mouse.
  void setWindowSize(int width, int height);
  // Render size in pixels: what screenWidth()/screenHeight() report.
  void setScreenSize(int width, int height);

  // Plays `script` with its times counted from the current game time.
  void playScript(InputScript script);
  // Plays events the caller keeps, from the current game time (see Input::playEvents).
  void playEvents(const std::vector<ScriptEvent>& events);
  // Loads and plays a script file (--input FILE). False, logged, when the
  // file is missing or has bad lines; nothing is played then.
  bool playScriptFile(const std::string& path);

  // The window's focus: passed to the engine (Engine::setFocus) and to the
  // recorder; ignored during playback.
  void focusChanged(bool focused);

  // Not owned; null stops. Both may be set (a replay that records again).
  void setRecorder(InputRecorder* recorder);
  void setPlayback(InputPlayback* playback);
  bool playingBack() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // the phase handler holds it weakly
};

}  // namespace zuvo
