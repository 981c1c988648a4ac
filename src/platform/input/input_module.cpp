/*
 * Turns SDL events, scripts and recorded events into one input snapshot per engine frame. The work
 * sits in State, whose runPhase is called by the engine through a handler that the constructor
 * registers. Entry points for events, scripts, screen size and focus first check refusesLiveInput,
 * then forward to State's members. Changes come back through State::onInputEvent, which stamps
 * them with a frame for the recorder. The inPhase flag decides both whether an SDL event is
 * applied or queued and which frame a recorded change belongs to.
 */
#include "platform/input/input_module.h"

#include <SDL.h>

#include <vector>

#include "platform/input/sdl_input_feed.h"

namespace zuvo {

struct InputModule::State final : InputEventSink {
  explicit State(Engine& e) : engine(e), feed(input) {}

  void runPhase() {
    const uint64_t frame = engine.clock().frameCount;
    // Must run before beginFrame: a touch that Began before that call is Stationary after it, so
    // the order changes what the frame shows.
    if (playback) playRecorded(frame, true);
    inPhase = true;
    input.beginFrame();
    std::vector<SDL_Event> events;
    // The queue is emptied during playback too, so events left from before it started are dropped
    // instead of being applied when it ends.
    events.swap(queued);
    if (!playback) {
      for (const SDL_Event& e : events) feed.handleEvent(e);
    }
    // Runs during playback as well; handleEvent then refuses what the pump passes on.
    if (pump) pump();
    if (playback) playRecorded(frame, false);
    const Clock& clock = engine.clock();
    input.endFrame(static_cast<double>(clock.gameNowUs) / Clock::kMicros,
                   static_cast<float>(static_cast<double>(clock.unscaledDeltaUs) / Clock::kMicros));
    inPhase = false;
  }

  void playRecorded(uint64_t frame, bool beforeFrame) {
    applyingPlayback = true;
    for (const TimedInputEvent& e : playback->eventsFor(frame, beforeFrame)) {
      // Focus is no part of the snapshot, so the input's sink does not report it; it is handed to
      // the recorder here by hand.
      if (e.event.type == InputEventType::Focus) {
        onInputEvent(e.event);
        engine.setFocus(e.event.pressed);
      } else {
        applyInputEvent(input, e.event);
      }
    }
    applyingPlayback = false;
  }

  // A change from the devices while playing back is refused before it
  // reaches the snapshot (see InputModule's entry points); what arrives here
  // is either live input or the playback's own.
  void onInputEvent(const InputEvent& event) override {
    if (!recorder) return;
    // Between frames an event belongs to the next frame, before its edges are cleared.
    const uint64_t frame = engine.clock().frameCount;
    // With frameCount at 7, a change inside the phase is recorded for frame 7, and one made after
    // that phase for frame 8 with beforeFrame set.
    recorder->record(inPhase ? TimedInputEvent{frame, false, event} : TimedInputEvent{frame + 1, true, event});
  }

  bool refusesLiveInput() const { return playback && !applyingPlayback; }

  Engine& engine;
  // Must stay declared before feed, which is constructed from it.
  Input input;
  SdlInputFeed feed;
  std::vector<SDL_Event> queued;
  std::function<void()> pump;
  bool inPhase = false;
  InputRecorder* recorder = nullptr;
  InputPlayback* playback = nullptr;
  bool applyingPlayback = false;
};

InputModule::InputModule(Engine& engine) : state_(std::make_shared<State>(engine)) {
  // The engine cannot drop a handler; a replaced module leaves a dead one behind.
  engine.addPhaseHandler(Phase::Input, [weak = std::weak_ptr<State>(state_)] {
    // The lock fails once the module is gone, and while it holds it keeps State alive until the
    // phase has finished.
    if (const auto state = weak.lock()) state->runPhase();
  });
}

InputModule::~InputModule() = default;

Input& InputModule::input() { return state_->input; }
const Input& InputModule::input() const { return state_->input; }

void InputModule::handleEvent(const SDL_Event& event) {
  if (state_->refusesLiveInput()) return;
  if (state_->inPhase) state_->feed.handleEvent(event);
  else state_->queued.push_back(event);
}

void InputModule::setEventPump(std::function<void()> pump) { state_->pump = std::move(pump); }

bool InputModule::openControllers() { return state_->feed.init(); }

// Not refused during playback: it sets up the feed and leaves the snapshot alone.
void InputModule::setWindowSize(int width, int height) { state_->feed.setWindowSize(width, height); }

void InputModule::setScreenSize(int width, int height) {
  if (state_->refusesLiveInput()) return;
  state_->input.state().setScreenSize(width, height);
}

void InputModule::playScript(InputScript script) {
  if (state_->refusesLiveInput()) return;
  state_->input.playScript(std::move(script),
                           static_cast<double>(state_->engine.clock().gameNowUs) / Clock::kMicros);
}

void InputModule::playEvents(const std::vector<ScriptEvent>& events) {
  if (state_->refusesLiveInput()) return;
  state_->input.playEvents(events, static_cast<double>(state_->engine.clock().gameNowUs) / Clock::kMicros);
}

bool InputModule::playScriptFile(const std::string& path) {
  if (state_->refusesLiveInput()) return false;
  std::optional<InputScript> script = loadInputScriptFile(path);
  // A rejected file leaves a script that is already playing untouched.
  if (!script) return false;
  playScript(std::move(*script));
  return true;
}

void InputModule::focusChanged(bool focused) {
  if (state_->refusesLiveInput()) return;
  state_->onInputEvent({.type = InputEventType::Focus, .pressed = focused});
  state_->engine.setFocus(focused);
}

void InputModule::setRecorder(InputRecorder* recorder) {
  state_->recorder = recorder;
  // The sink is attached only while there is a recorder, and points at the State that owns the
  // input, so it cannot outlive it.
  state_->input.setEventSink(recorder ? state_.get() : nullptr);
}

void InputModule::setPlayback(InputPlayback* playback) { state_->playback = playback; }

bool InputModule::playingBack() const { return state_->playback != nullptr; }

}  // namespace zuvo
