#include "platform/input/input_module.h"

#include <SDL.h>

#include <vector>

#include "platform/input/sdl_input_feed.h"

namespace zuvo {

struct InputModule::State {
  explicit State(Engine& e) : engine(e), feed(input) {}

  void runPhase() {
    inPhase = true;
    input.beginFrame();
    std::vector<SDL_Event> events;
    events.swap(queued);
    for (const SDL_Event& e : events) feed.handleEvent(e);
    if (pump) pump();
    const Clock& clock = engine.clock();
    input.endFrame(static_cast<double>(clock.gameNowUs) / Clock::kMicros,
                   static_cast<float>(static_cast<double>(clock.unscaledDeltaUs) / Clock::kMicros));
    inPhase = false;
  }

  Engine& engine;
  Input input;
  SdlInputFeed feed;
  std::vector<SDL_Event> queued;
  std::function<void()> pump;
  bool inPhase = false;
};

InputModule::InputModule(Engine& engine) : state_(std::make_shared<State>(engine)) {
  // The engine cannot drop a handler; a replaced module leaves a dead one behind.
  engine.addPhaseHandler(Phase::Input, [weak = std::weak_ptr<State>(state_)] {
    if (const auto state = weak.lock()) state->runPhase();
  });
}

InputModule::~InputModule() = default;

Input& InputModule::input() { return state_->input; }
const Input& InputModule::input() const { return state_->input; }

void InputModule::handleEvent(const SDL_Event& event) {
  if (state_->inPhase) state_->feed.handleEvent(event);
  else state_->queued.push_back(event);
}

void InputModule::setEventPump(std::function<void()> pump) { state_->pump = std::move(pump); }

bool InputModule::openControllers() { return state_->feed.init(); }

void InputModule::setWindowSize(int width, int height) { state_->feed.setWindowSize(width, height); }

void InputModule::setScreenSize(int width, int height) { state_->input.state().setScreenSize(width, height); }

void InputModule::playScript(InputScript script) {
  state_->input.playScript(std::move(script),
                           static_cast<double>(state_->engine.clock().gameNowUs) / Clock::kMicros);
}

void InputModule::playEvents(const std::vector<ScriptEvent>& events) {
  state_->input.playEvents(events, static_cast<double>(state_->engine.clock().gameNowUs) / Clock::kMicros);
}

bool InputModule::playScriptFile(const std::string& path) {
  std::optional<InputScript> script = loadInputScriptFile(path);
  if (!script) return false;
  playScript(std::move(*script));
  return true;
}

}  // namespace zuvo
