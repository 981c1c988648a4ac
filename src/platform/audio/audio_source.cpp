/*
 * Keeps a sound's settings in the component and mirrors them into a source of the AudioSystem,
 * named by voice_. Awake acquires that source and applies the stored settings to it; onDoom
 * releases it. Setters store the value first and forward it when existing() finds a source, so
 * settings made earlier are picked up by applyAll. Play and PlayOneShot acquire on demand, while
 * the other playback calls do nothing without a source.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace zuvo {
namespace {
constexpr const char* kTag = "audio";
constexpr float kMaxPitch = 4.0f;
constexpr float kDefaultMinDistance = 1.0f;
constexpr float kDefaultMaxDistance = 500.0f;

// Both bounds matter to the attenuation: the linear curve divides by max - min, and the
// logarithmic one scales with min, so a min of 0 would silence it.
bool validRange(float minDistance, float maxDistance) {
  return std::isfinite(minDistance) && std::isfinite(maxDistance) && minDistance > 0 && maxDistance > minDistance;
}

void checkUnit(float v, const char* name, std::vector<std::string>& errors) {
  // Written as a negated range test so that NaN, which fails both comparisons, is reported too.
  if (!(v >= 0 && v <= 1)) errors.push_back(std::string(name) + " must be within 0..1");
}
}  // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& b) {
  b.name("AudioSource")
      .field("clip", &AudioSource::clip_)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("loop", &AudioSource::loop_)
      .field("playOnAwake", &AudioSource::playOnAwake_)
      .field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume_)
      .field("spatialBlend", &AudioSource::spatialBlend_)
      .field("minDistance", &AudioSource::minDistance_)
      .field("maxDistance", &AudioSource::maxDistance_)
      .field("rolloff", &AudioSource::rolloff_, {"Logarithmic", "Linear"})
      .validate([](const AudioSource& s, std::vector<std::string>& errors) {
        checkUnit(s.volume_, "volume", errors);
        checkUnit(s.spatialBlend_, "spatialBlend", errors);
        if (!(s.pitch_ >= 0 && s.pitch_ <= kMaxPitch)) errors.push_back("pitch must be within 0..4");
        if (!validRange(s.minDistance_, s.maxDistance_)) errors.push_back("needs 0 < minDistance < maxDistance");
        // Clips are known once the audio module is there (it is before any scene loads).
        const Engine* engine = Engine::currentOrNull();
        AudioModule* audio = engine ? engine->module<AudioModule>() : nullptr;
        if (audio && !s.clip_.empty() && !audio->clips().contains(s.clip_))
          errors.push_back("no clip named \"" + s.clip_ + "\"");
      });
}

// --- Lifecycle -------------------------------------------------------------------

void AudioSource::Awake() { acquire(); }

void AudioSource::OnEnable() {
  // The clip is tested here because Play would log a warning, and a source without a clip is a
  // valid setup.
  if (!playOnAwake_ || clip_.empty()) return;
  Play();
}

void AudioSource::OnDisable() {
  // Stopping also rewinds, so enabling the source again with playOnAwake starts the clip from the
  // beginning.
  if (AudioSystem* s = existing()) s->stop(voice_.id);
}

void AudioSource::onDoom() { release(); }

// --- Backend source ----------------------------------------------------------------

AudioModule* AudioSource::currentModule() const { return gameObject().engine().module<AudioModule>(); }

// A source belongs to the module that made it. After a module is replaced, the old id could match
// an unrelated source in the new system: slot 0, generation 1 is the first id in both. The serial
// tells them apart, and a mismatch counts as having no source, so acquire makes a new one.
AudioSystem* AudioSource::existing() const {
  if (!voice_.id.valid()) return nullptr;
  AudioModule* m = currentModule();
  return (m && m->serial() == voice_.module) ? &m->system() : nullptr;
}

AudioSystem* AudioSource::acquire() {
  // Without this test a late call could make a source after onDoom had released the old one.
  if (isDoomed()) return nullptr;
  if (AudioSystem* s = existing()) return s;
  AudioModule* m = currentModule();
  if (!m) {
    if (!warnedNoModule_) log::warn(kTag, describeSelf() + ": the engine has no audio module; it stays silent");
    // Kept per component, so repeated Play calls without a module log once.
    warnedNoModule_ = true;
    return nullptr;
  }
  voice_.id = m->system().createSource();
  voice_.module = m->serial();
  m->track(*this);
  // Must follow the two assignments to voice_: the setters called by applyAll reach the system
  // through existing(), which checks both id and serial.
  applyAll(m->system());
  return &m->system();
}

void AudioSource::release() {
  if (AudioSystem* s = existing()) s->destroySource(voice_.id);
  voice_.id = {};
  voice_.module = 0;
}

void AudioSource::applyAll(AudioSystem& system) {
  // Scene values go through the setters, so bad ones are logged and fixed here too.
  applyClip(system);
  setVolume(volume_);
  setPitch(pitch_);
  setLoop(loop_);
  setIgnoreListenerVolume(ignoreListenerVolume_);
  setSpatialBlend(spatialBlend_);
  // Repaired here because setDistanceRange rejects a bad pair and would leave the bad scene values
  // in the fields.
  if (!validRange(minDistance_, maxDistance_)) {
    log::warn(kTag, describeSelf() + ": needs 0 < minDistance < maxDistance; using 1 and 500");
    minDistance_ = kDefaultMinDistance;
    maxDistance_ = kDefaultMaxDistance;
  }
  system.setDistanceRange(voice_.id, minDistance_, maxDistance_);
  system.setRolloff(voice_.id, rolloff_);
  // Set now rather than at the next Render phase, so a Play in the same frame already has the
  // right gain and pan.
  system.setPosition(voice_.id, transform().position());
}

void AudioSource::applyClip(AudioSystem& system) {
  AudioClipPtr clip;
  if (!clip_.empty()) {
    clip = currentModule()->clips().find(clip_);
    if (!clip) log::warn(kTag, describeSelf() + ": no clip named \"" + clip_ + "\"; it stays silent");
  }
  // A null clip is passed on as well: an unknown or empty name removes the former clip, which also
  // stops it.
  system.setClip(voice_.id, std::move(clip));
}

std::string AudioSource::describeSelf() const { return "AudioSource on '" + gameObject().name() + "'"; }

// A doomed source is refused silently; an inactive or disabled one is logged with the name of the
// refused call.
bool AudioSource::checkPlayable(const char* operation) const {
  if (isDoomed()) return false;
  if (!isActiveAndEnabled()) {
    log::warn(kTag, std::string(operation) + ": " + describeSelf() + " is inactive or disabled; ignored");
    return false;
  }
  return true;
}

// --- Playback ------------------------------------------------------------------------

void AudioSource::Play() {
  if (!checkPlayable("Play")) return;
  if (clip_.empty()) {
    log::warn(kTag, "Play: " + describeSelf() + " has no clip; nothing plays");
    return;
  }
  // The clip test avoids a second warning for an unknown name, which applyClip has already logged.
  // The id is read after acquire because acquire may have just created it.
  if (AudioSystem* s = acquire(); s && s->clip(voice_.id)) s->play(voice_.id);
}

void AudioSource::Stop() {
  if (AudioSystem* s = existing()) s->stop(voice_.id);
}

void AudioSource::Pause() {
  if (AudioSystem* s = existing()) s->pause(voice_.id);
}

void AudioSource::UnPause() {
  if (!checkPlayable("UnPause")) return;
  if (AudioSystem* s = existing()) s->unPause(voice_.id);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  if (!checkPlayable("PlayOneShot")) return;
  AudioSystem* s = acquire();
  if (!s) return;
  // Looked up by name without touching clip_, so a source with no clip of its own can play
  // one-shots.
  AudioClipPtr clip = currentModule()->clips().find(clipName);
  if (!clip) {
    log::warn(kTag, "PlayOneShot: " + describeSelf() + ": no clip named \"" + std::string(clipName) + "\"");
    return;
  }
  s->playOneShot(voice_.id, std::move(clip), volumeScale);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* s = existing();
  return s && s->isPlaying(voice_.id);
}

float AudioSource::time() const {
  const AudioSystem* s = existing();
  return s ? static_cast<float>(s->time(voice_.id)) : 0.0f;
}

void AudioSource::setTime(float seconds) {
  if (AudioSystem* s = existing()) s->setTime(voice_.id, seconds);
}

// --- Settings ----------------------------------------------------------------------------

void AudioSource::setClip(std::string clipName) {
  clip_ = std::move(clipName);
  // Before a source exists the name is just stored; applyAll looks it up when one is made.
  if (AudioSystem* s = existing()) applyClip(*s);
}

void AudioSource::setVolume(float volume) {
  if (!std::isfinite(volume)) {
    log::warn(kTag, "setVolume: " + describeSelf() + ": not a number; keeping " + std::to_string(volume_));
    // applyAll passes volume_ itself, so the stored value can be the bad one; then full volume is
    // used.
    volume = std::isfinite(volume_) ? volume_ : 1.0f;
  }
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* s = existing()) s->setVolume(voice_.id, volume_);
}

void AudioSource::setPitch(float pitch) {
  if (!std::isfinite(pitch)) {
    log::warn(kTag, "setPitch: " + describeSelf() + ": not a number; keeping " + std::to_string(pitch_));
    pitch = std::isfinite(pitch_) ? pitch_ : 1.0f;
  } else if (pitch < 0 || pitch > kMaxPitch) {
    log::warn(kTag, "setPitch: " + describeSelf() + ": " + std::to_string(pitch) + " clamped to 0..4");
  }
  // A pitch of 5 becomes 4 and -1 becomes 0, at which the clip stands still while still counting
  // as playing.
  pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
  if (AudioSystem* s = existing()) s->setPitch(voice_.id, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* s = existing()) s->setLoop(voice_.id, loop_);
}

void AudioSource::setIgnoreListenerVolume(bool ignore) {
  ignoreListenerVolume_ = ignore;
  if (AudioSystem* s = existing()) s->setIgnoreListenerVolume(voice_.id, ignore);
}

void AudioSource::setSpatialBlend(float blend) {
  if (!std::isfinite(blend)) {
    log::warn(kTag, "setSpatialBlend: " + describeSelf() + ": not a number; using 0");
    // Falls back to flat sound rather than to the previous blend, unlike volume and pitch.
    blend = 0;
  }
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
  if (AudioSystem* s = existing()) s->setSpatialBlend(voice_.id, spatialBlend_);
}

void AudioSource::setDistanceRange(float minDistance, float maxDistance) {
  // The pair is taken or refused as a whole: with 1 and 500 stored, a call with 10 and 5 changes
  // neither.
  if (!validRange(minDistance, maxDistance)) {
    log::warn(kTag, "setDistanceRange: " + describeSelf() + ": needs 0 < min < max; ignored");
    return;
  }
  minDistance_ = minDistance;
  maxDistance_ = maxDistance;
  if (AudioSystem* s = existing()) s->setDistanceRange(voice_.id, minDistance_, maxDistance_);
}

void AudioSource::setRolloff(Rolloff rolloff) {
  rolloff_ = rolloff;
  if (AudioSystem* s = existing()) s->setRolloff(voice_.id, rolloff_);
}

}  // namespace zuvo
