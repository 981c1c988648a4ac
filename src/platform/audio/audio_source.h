#pragma once
// A sound on a game object: one clip from the audio module's library, with
// volume, pitch, loop and 3D attenuation from the listener. It follows its
// object's position.
//
// - playOnAwake plays whenever the source becomes active and enabled (when it
//   has a clip); deactivating the object or disabling the source stops it.
// - Destroying it frees its mixer source at once. A persistent object's source
//   keeps playing across scene loads.
// - Gain = volume × (ignoreListenerVolume ? 1 : AudioListener::volume()), so
//   music can bypass the effects volume.
// - isPlaying() and time() are kept on the main thread from real time × pitch,
//   the same with or without a sound device.
// Play on an inactive or disabled source, unknown clip names and bad values
// are logged and ignored. Without an audio module the source is silent.
//
// Scene fields: clip (library name), volume, pitch, loop, playOnAwake,
// ignoreListenerVolume, spatialBlend, minDistance, maxDistance, rolloff.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/audio_system.h"
#include "platform/core/component.h"

namespace zuvo {

class AudioModule;

class AudioSource : public Component {
 public:
  static void describe(TypeBuilder<AudioSource>& b);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  // From the start (or resumes when paused; restarts when playing).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays a library clip once over whatever plays, at this source's gain × `volumeScale`.
  void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
  bool isPlaying() const;  // false while paused
  float time() const;      // seconds into the clip
  void setTime(float seconds);

  const std::string& clip() const { return clip_; }
  void setClip(std::string clipName);  // stops a playing source; "" for none
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);    // 0..4
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
  void setIgnoreListenerVolume(bool ignore);
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);  // 0 = flat, 1 = fully positional
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  void setDistanceRange(float minDistance, float maxDistance);  // 0 < min < max
  Rolloff rolloff() const { return rolloff_; }
  void setRolloff(Rolloff rolloff);

  // The mixer-side source while this one has it (for the module and tests).
  AudioSourceId sourceId() const { return voice_.id; }

 private:
  // The backend source; a copied component makes its own.
  struct Voice {
    AudioSourceId id;
    std::uint64_t module = 0;  // serial of the module that made it
    Voice() = default;
    Voice(const Voice&) {}
    Voice& operator=(const Voice&) = delete;
  };

  AudioModule* currentModule() const;
  AudioSystem* existing() const;  // the system holding our source, if any
  AudioSystem* acquire();         // makes the source on first use
  bool checkPlayable(const char* operation) const;
  void applyAll(AudioSystem& system);
  void applyClip(AudioSystem& system);
  void release();
  std::string describeSelf() const;

  std::string clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerVolume_ = false;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  Rolloff rolloff_ = Rolloff::Logarithmic;
  Voice voice_;
  bool warnedNoModule_ = false;
};

}  // namespace zuvo
