#pragma once
// The audio engine module: owns the AudioSystem (and with it the SDL output)
// and the clip library. Once per frame, in Phase::Render (after late update),
// it moves the listener to the first active AudioListener, moves every
// playing AudioSource to its object, and updates the system with the real
// frame delta, so isPlaying()/time() follow real time × pitch even at time
// scale 0 and without a device.
//
// Headless (AudioOutput::None) no device is opened at all; everything else
// works the same, except that music tracks are not rendered (they play as
// silence; see AudioClipLibrary), and the same holds when a device fails to open. The listener volume and persistent sources live here, so
// they are kept across scene loads.
//
// Lifetime: owned by the engine, destroyed after every component.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace zuvo {

class AudioSource;
class AudioListener;

enum class AudioOutput {
  Device,  // the SDL output; a failure to open it means silence, logged
  None,    // headless: no device
};

class AudioModule final : public EngineModule {
 public:
  explicit AudioModule(Engine& engine, AudioOutput output = AudioOutput::Device);
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  AudioSystem& system();
  AudioClipLibrary& clips();
  // Tells sources made by this module apart from those of a module it replaced.
  std::uint64_t serial() const { return serial_; }

  // Called by the components when they get a source / wake.
  void track(AudioSource& source);
  void track(AudioListener& listener);

 private:
  struct State;
  std::shared_ptr<State> state_;  // the phase handler holds it weakly
  std::uint64_t serial_;
};

}  // namespace zuvo
