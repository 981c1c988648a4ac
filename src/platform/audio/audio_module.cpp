#include "platform/audio/audio_module.h"

#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace zuvo {

struct AudioModule::State {
  explicit State(Engine& e) : engine(e) {}

  void runFrame() {
    followListener();
    // Refs whose component is gone are dropped here, since the loop below dereferences the rest
    // without a test.
    std::erase_if(sources, [](const Ref<AudioSource>& r) { return !r; });
    for (const Ref<AudioSource>& r : sources) {
      const AudioSource* s = r.get();
      if (s->isActiveAndEnabled() && system.isAlive(s->sourceId()))
        system.setPosition(s->sourceId(), s->transform().position());
    }
    system.update(static_cast<double>(engine.clock().unscaledDeltaUs) / Clock::kMicros);
  }

  void followListener() {
    std::erase_if(listeners, [](const Ref<AudioListener>& r) { return !r; });
    for (const Ref<AudioListener>& r : listeners) {
      const AudioListener* l = r.get();
      if (!l->isActiveAndEnabled()) continue;
      system.setListener(l->transform().position(), l->transform().rotation());
      return;
    }
  }

  Engine& engine;
  AudioSystem system;
  AudioClipLibrary clips;
  std::vector<Ref<AudioSource>> sources;      // in the order they got a source
  std::vector<Ref<AudioListener>> listeners;  // in waking order; the first active one hears
};

namespace {
// Counts from 1, so the 0 in a source's empty Voice matches no module.
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}
}  // namespace

AudioModule::AudioModule(Engine& engine, AudioOutput output)
    : state_(std::make_shared<State>(engine)), serial_(nextSerial()) {
  // Without a device nobody hears the music: skip rendering it (see AudioClipLibrary).
  const bool hearing = output == AudioOutput::Device && state_->system.openDevice();
  if (!hearing) state_->clips.setBackgroundRendering(AudioClipLibrary::BackgroundRendering::Silent);
  // The engine cannot drop a handler; a replaced module leaves a dead one behind.
  engine.addPhaseHandler(Phase::Render, [weak = std::weak_ptr<State>(state_)] {
    if (const auto state = weak.lock()) state->runFrame();
  });
}

AudioModule::~AudioModule() = default;

AudioSystem& AudioModule::system() { return state_->system; }
AudioClipLibrary& AudioModule::clips() { return state_->clips; }

void AudioModule::track(AudioSource& source) { state_->sources.emplace_back(&source); }
void AudioModule::track(AudioListener& listener) { state_->listeners.emplace_back(&listener); }

}  // namespace zuvo
