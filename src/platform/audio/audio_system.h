#pragma once
// The audio module on the main thread: sources, the listener, and the mixer
// behind them (on the SDL device, or offline for tests).
//
// The main thread keeps each source's playing state and time itself,
// advancing time by real delta × pitch in update(), so game logic sees the
// same isPlaying()/time() whatever the device does (or without one).
// Gains: volume × (ignoreListenerVolume ? 1 : listener volume) × distance
// attenuation, and a left/right balance for spatial sources.
// Changes to a playing source reach the mixer at the next update().
//
// Without a device every call still works logically. setOfflineCapture(true)
// then keeps a mixer on this thread that renderOffline() reads: the same
// mixing code the device callback runs. Without capture, mixing is skipped.
//
// Cost: update is O(sources). Lifetime: owns the device and mixer; sources
// are generation-checked ids, dead ids are ignored (reported once).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/math/vector.h"

namespace zuvo {

class AudioDevice;

struct AudioSourceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  constexpr bool valid() const { return generation != 0; }
  constexpr bool operator==(const AudioSourceId&) const = default;
};

enum class Rolloff {
  Logarithmic,  // full inside minDistance, then minDistance / distance (held beyond maxDistance)
  Linear,       // full inside minDistance, falling straight to 0 at maxDistance
};

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the SDL output; false means no audio (logged once), not an error.
  bool openDevice();
  void closeDevice();
  bool hasDevice() const;
  std::uint64_t deviceCallbackCount() const;

  // Sources.
  AudioSourceId createSource();
  void destroySource(AudioSourceId id);  // stops it
  bool isAlive(AudioSourceId id) const;

  void setClip(AudioSourceId id, AudioClipPtr clip);  // stops a playing source
  AudioClipPtr clip(AudioSourceId id) const;
  // Starts from the beginning (or from a time set while stopped); resumes a
  // paused source; restarts a playing one.
  void play(AudioSourceId id);
  void stop(AudioSourceId id);   // time back to 0
  void pause(AudioSourceId id);
  void unPause(AudioSourceId id);
  // Fire and forget over whatever plays: the source's current gain × scale.
  void playOneShot(AudioSourceId id, AudioClipPtr clip, float volumeScale = 1.0f);
  bool isPlaying(AudioSourceId id) const;  // false while paused
  bool isPaused(AudioSourceId id) const;
  double time(AudioSourceId id) const;     // seconds into the clip
  void setTime(AudioSourceId id, double seconds);

  void setVolume(AudioSourceId id, float volume);  // 0..1
  float volume(AudioSourceId id) const;
  void setPitch(AudioSourceId id, float pitch);    // 0..4, 1 = as recorded
  float pitch(AudioSourceId id) const;
  void setLoop(AudioSourceId id, bool loop);
  bool loop(AudioSourceId id) const;
  void setIgnoreListenerVolume(AudioSourceId id, bool ignore);  // music
  bool ignoreListenerVolume(AudioSourceId id) const;

  // Spatial: blend 0 = flat 2D, 1 = fully positional.
  void setSpatialBlend(AudioSourceId id, float blend);
  void setPosition(AudioSourceId id, Vec3 position);
  void setDistanceRange(AudioSourceId id, float minDistance, float maxDistance);
  void setRolloff(AudioSourceId id, Rolloff rolloff);

  // The listener (usually on the main camera) and the global effects volume.
  void setListener(Vec3 position, Quat rotation);
  void setListenerVolume(float volume);  // 0..1
  float listenerVolume() const { return listenerVolume_; }

  // Effective left/right gains the mixer gets for the source now.
  VoiceParams mixParams(AudioSourceId id) const;

  // Once per frame with the real (unscaled) delta in seconds.
  void update(double realDt);

  // Offline mixing (no device only). Renders `frames` stereo frames.
  void setOfflineCapture(bool enabled);
  void renderOffline(float* stereo, int frames);

 private:
  struct Source;
  Source* find(AudioSourceId id);
  const Source* find(AudioSourceId id) const;
  Source* findOrReport(AudioSourceId id, const char* operation);
  VoiceParams paramsFor(const Source& s) const;
  static std::uint64_t voiceOf(AudioSourceId id);
  void send(MixerCommand command);
  void stopSource(std::uint32_t slot);

  std::deque<Source> sources_;
  std::vector<std::uint32_t> free_;
  Vec3 listenerPosition_;
  Quat listenerRotation_;
  float listenerVolume_ = 1.0f;
  Mixer mixer_;
  MixerCommandQueue queue_;
  std::unique_ptr<AudioDevice> device_;
  bool capture_ = false;
  std::uint64_t nextOneShot_ = 1;
  mutable bool reportedDeadId_ = false;
};

}  // namespace zuvo
