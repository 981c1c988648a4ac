/*
 * Keeps the playback state of the sources on the caller's thread and mirrors it to the mixer as
 * commands. Playing, pausing and seeking send a command at once; setters such as setVolume just
 * store, and update sends the resulting parameters when they differ from the last ones sent.
 * Commands go through the queue while a device is open, straight to the mixer during offline
 * capture, and nowhere otherwise. Since time and the end of a clip are computed in update, they
 * behave alike in all three cases.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"

namespace zuvo {
namespace {
constexpr const char* kTag = "audio";
constexpr float kMaxPitch = 4.0f;
// Marks the voices of one-shots, which are numbered by a running counter instead of by slot and
// generation.
constexpr std::uint64_t kOneShotBit = 1ull << 63;

bool finite(float v) { return std::isfinite(v); }
}  // namespace

// One slot of the source table. A playing source has a clip with at least one frame: play checks
// it, and setClip and destroySource stop the source before they change the clip. update relies on
// this when it reads the length.
struct AudioSystem::Source {
  std::uint32_t generation = 1;
  bool alive = false;
  AudioClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool ignoreListener = false;
  float spatialBlend = 0.0f;
  Vec3 position;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  Rolloff rolloff = Rolloff::Logarithmic;
  bool playing = false;  // started and not stopped (may be paused)
  // Set just while playing is also true; stopSource clears both.
  bool paused = false;
  double time = 0;
  VoiceParams sent;      // last parameters handed to the mixer
};

AudioSystem::AudioSystem() : device_(std::make_unique<AudioDevice>(mixer_, queue_)) {}

// Ends the callback first, since it uses mixer_ and queue_, which belong to this object.
AudioSystem::~AudioSystem() { device_->close(); }

bool AudioSystem::openDevice() { return device_->open(); }

void AudioSystem::closeDevice() {
  if (!device_->isOpen()) return;
  device_->close();
  // The mixer is back on this thread; keep it consistent with what was sent.
  std::vector<MixerCommand> pending;
  queue_.drain(pending);
  for (const MixerCommand& c : pending) mixer_.apply(c);
  // Without capture nothing renders the mixer any more, so its voices are dropped; the sources
  // keep their own state and time.
  if (!capture_) mixer_.clear();
}

bool AudioSystem::hasDevice() const { return device_->isOpen(); }
std::uint64_t AudioSystem::deviceCallbackCount() const { return device_->callbackCount(); }

std::uint64_t AudioSystem::voiceOf(AudioSourceId id) {
  // Generation in the high half, slot in the low half: slot 3, generation 2 gives 0x200000003. A
  // reused slot thus gets a new voice number, and commands for its former source cannot hit the
  // new one.
  return (static_cast<std::uint64_t>(id.generation) << 32) | id.slot;
}

void AudioSystem::send(MixerCommand command) {
  // With a device open the callback thread owns the mixer, so it may be reached through the queue
  // alone.
  if (device_->isOpen()) queue_.push(std::move(command));
  else if (capture_) mixer_.apply(command);
}

AudioSourceId AudioSystem::createSource() {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(sources_.size());
    sources_.emplace_back();
  }
  Source& s = sources_[slot];
  // Carried over the reset, because it is what tells the new id from older ids of the same slot.
  const std::uint32_t generation = s.generation;
  s = Source{};
  s.generation = generation;
  s.alive = true;
  return {slot, generation};
}

void AudioSystem::destroySource(AudioSourceId id) {
  Source* s = find(id);
  if (!s) return;  // destroying twice is fine
  // Must come before the generation changes, as the Stop command is addressed by the current one.
  stopSource(id.slot);
  s->alive = false;
  s->clip.reset();
  // Makes old ids stale: after slot 2 is destroyed at generation 1, id {2, 1} no longer matches.
  // On overflow 0 is skipped, so no live source has generation 0.
  if (++s->generation == 0) s->generation = 1;
  free_.push_back(id.slot);
}

bool AudioSystem::isAlive(AudioSourceId id) const { return find(id) != nullptr; }

AudioSystem::Source* AudioSystem::find(AudioSourceId id) {
  if (!id.valid() || id.slot >= sources_.size()) return nullptr;
  Source& s = sources_[id.slot];
  return (s.alive && s.generation == id.generation) ? &s : nullptr;
}

const AudioSystem::Source* AudioSystem::find(AudioSourceId id) const {
  return const_cast<AudioSystem*>(this)->find(id);
}

// Used by the calls that change a source. One flag serves the whole system, so a stale id used
// every frame logs a single line; the getters use find and return a default silently.
AudioSystem::Source* AudioSystem::findOrReport(AudioSourceId id, const char* operation) {
  Source* s = find(id);
  if (!s && !reportedDeadId_) {
    reportedDeadId_ = true;
    log::warn(kTag, std::string(operation) + " on a destroyed or unknown audio source; ignored (reported once)");
  }
  return s;
}

// Expects a slot the caller has already checked. The time is rewound even when nothing was
// playing, so a position set by setTime is lost too.
void AudioSystem::stopSource(std::uint32_t slot) {
  Source& s = sources_[slot];
  if (s.playing) send({MixerCommand::Type::Stop, voiceOf({slot, s.generation}), {}, 0, {}});
  s.playing = false;
  s.paused = false;
  s.time = 0;
}

void AudioSystem::setClip(AudioSourceId id, AudioClipPtr clip) {
  Source* s = findOrReport(id, "setClip");
  if (!s) return;
  // Compares the shared pointer, not the name: setting the clip already in use leaves playback
  // running.
  if (s->clip == clip) return;
  stopSource(id.slot);
  s->clip = std::move(clip);
}

AudioClipPtr AudioSystem::clip(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? s->clip : nullptr;
}

void AudioSystem::play(AudioSourceId id) {
  Source* s = findOrReport(id, "play");
  if (!s) return;
  if (!s->clip || s->clip->frameCount() == 0) {
    log::warn(kTag, "play: the source has no clip (or an empty one); nothing plays");
    return;
  }
  // Playing a paused source resumes it where it stood instead of restarting it.
  if (s->paused) {
    unPause(id);
    return;
  }
  // A running source restarts at 0, but a stopped one keeps its time, so setTime(2) followed by
  // play starts 2 seconds in.
  if (s->playing) s->time = 0;
  s->playing = true;
  // Computed now, so settings stored since the last update apply from the first sample.
  s->sent = paramsFor(*s);
  send({MixerCommand::Type::Start, voiceOf(id), s->clip, s->time, s->sent});
}

void AudioSystem::stop(AudioSourceId id) {
  if (findOrReport(id, "stop")) stopSource(id.slot);
}

void AudioSystem::pause(AudioSourceId id) {
  Source* s = findOrReport(id, "pause");
  if (!s || !s->playing || s->paused) return;
  s->paused = true;
  send({MixerCommand::Type::Pause, voiceOf(id), {}, 0, {}});
}

void AudioSystem::unPause(AudioSourceId id) {
  Source* s = findOrReport(id, "unPause");
  if (!s || !s->paused) return;
  s->paused = false;
  send({MixerCommand::Type::Resume, voiceOf(id), {}, 0, {}});
}

void AudioSystem::playOneShot(AudioSourceId id, AudioClipPtr clip, float volumeScale) {
  Source* s = findOrReport(id, "playOneShot");
  if (!s) return;
  if (!clip || clip->frameCount() == 0) {
    log::warn(kTag, "playOneShot: no clip (or an empty one); nothing plays");
    return;
  }
  if (!finite(volumeScale) || volumeScale < 0) {
    log::warn(kTag, "playOneShot: volume scale must be a number >= 0; using 1");
    volumeScale = 1;
  }
  // A snapshot: gain, pan and pitch are fixed at the start, and later changes to the source do not
  // reach this voice. Stopping the source does not end it either, because its voice number is its
  // own.
  VoiceParams p = paramsFor(*s);
  // The scale is not capped at 1: volume 0.5, listener volume 0.8 and scale 2 give 0.8 for a flat
  // source.
  p.gainLeft *= volumeScale;
  p.gainRight *= volumeScale;
  // The voice number is not kept, so nothing could stop a looping one-shot.
  p.loop = false;
  send({MixerCommand::Type::Start, kOneShotBit | nextOneShot_++, std::move(clip), 0, p});
}

bool AudioSystem::isPlaying(AudioSourceId id) const {
  const Source* s = find(id);
  return s && s->playing && !s->paused;
}

bool AudioSystem::isPaused(AudioSourceId id) const {
  const Source* s = find(id);
  return s && s->paused;
}

double AudioSystem::time(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? s->time : 0.0;
}

void AudioSystem::setTime(AudioSourceId id, double seconds) {
  Source* s = findOrReport(id, "setTime");
  if (!s) return;
  if (!std::isfinite(seconds) || seconds < 0) {
    log::warn(kTag, "setTime: time must be a number >= 0; ignored");
    return;
  }
  const double length = s->clip ? s->clip->lengthSeconds() : 0.0;
  // Capped at the end of the clip: 10 on a 3-second clip gives 3, and without a clip the result is
  // 0.
  s->time = std::min(seconds, length);
  if (s->playing) send({MixerCommand::Type::Seek, voiceOf(id), {}, s->time, {}});
}

void AudioSystem::setVolume(AudioSourceId id, float volume) {
  Source* s = findOrReport(id, "setVolume");
  if (!s) return;
  if (!finite(volume)) {
    log::warn(kTag, "setVolume: not a number; ignored");
    return;
  }
  s->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::volume(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? s->volume : 0.0f;
}

void AudioSystem::setPitch(AudioSourceId id, float pitch) {
  Source* s = findOrReport(id, "setPitch");
  if (!s) return;
  if (!finite(pitch)) {
    log::warn(kTag, "setPitch: not a number; ignored");
    return;
  }
  if (pitch < 0 || pitch > kMaxPitch) log::warn(kTag, "setPitch: " + std::to_string(pitch) + " clamped to 0..4");
  s->pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

float AudioSystem::pitch(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? s->pitch : 1.0f;
}

void AudioSystem::setLoop(AudioSourceId id, bool loop) {
  if (Source* s = findOrReport(id, "setLoop")) s->loop = loop;
}

bool AudioSystem::loop(AudioSourceId id) const {
  const Source* s = find(id);
  return s && s->loop;
}

void AudioSystem::setIgnoreListenerVolume(AudioSourceId id, bool ignore) {
  if (Source* s = findOrReport(id, "setIgnoreListenerVolume")) s->ignoreListener = ignore;
}

bool AudioSystem::ignoreListenerVolume(AudioSourceId id) const {
  const Source* s = find(id);
  return s && s->ignoreListener;
}

void AudioSystem::setSpatialBlend(AudioSourceId id, float blend) {
  Source* s = findOrReport(id, "setSpatialBlend");
  if (!s) return;
  if (!finite(blend)) {
    log::warn(kTag, "setSpatialBlend: not a number; ignored");
    return;
  }
  s->spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSystem::setPosition(AudioSourceId id, Vec3 position) {
  Source* s = findOrReport(id, "setPosition");
  if (!s) return;
  // A NaN or infinite coordinate would spread through the distance into the gains.
  if (!finite(position.x) || !finite(position.y) || !finite(position.z)) {
    log::warn(kTag, "setPosition: not a finite position; ignored");
    return;
  }
  s->position = position;
}

void AudioSystem::setDistanceRange(AudioSourceId id, float minDistance, float maxDistance) {
  Source* s = findOrReport(id, "setDistanceRange");
  if (!s) return;
  if (!finite(minDistance) || !finite(maxDistance) || minDistance <= 0 || maxDistance <= minDistance) {
    log::warn(kTag, "setDistanceRange: needs 0 < min < max; ignored");
    return;
  }
  s->minDistance = minDistance;
  s->maxDistance = maxDistance;
}

void AudioSystem::setRolloff(AudioSourceId id, Rolloff rolloff) {
  if (Source* s = findOrReport(id, "setRolloff")) s->rolloff = rolloff;
}

void AudioSystem::setListener(Vec3 position, Quat rotation) {
  if (!finite(position.x) || !finite(position.y) || !finite(position.z)) {
    log::warn(kTag, "setListener: not a finite position; ignored");
    return;
  }
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

void AudioSystem::setListenerVolume(float volume) {
  if (!finite(volume)) {
    log::warn(kTag, "setListenerVolume: not a number; ignored");
    return;
  }
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

// Turns the settings into the mixer's left and right gain. A flat source with volume 0.5 under
// listener volume 0.8 gets 0.4 on both sides, wherever it is.
VoiceParams AudioSystem::paramsFor(const Source& s) const {
  float gain = s.volume * (s.ignoreListener ? 1.0f : listenerVolume_);
  float pan = 0;
  if (s.spatialBlend > 0) {
    const Vec3 offset = s.position - listenerPosition_;
    const float d = offset.magnitude();
    float attenuation;
    // Up to minDistance the sound is at full gain. Beyond it, Linear falls to 0 at maxDistance
    // (range 1 to 11, distance 6: 0.5), while the logarithmic curve is min / distance and stays at
    // min / max past the end (range 1 to 500: 0.002).
    if (d <= s.minDistance) attenuation = 1.0f;
    else if (s.rolloff == Rolloff::Linear) attenuation = std::max(0.0f, (s.maxDistance - d) / (s.maxDistance - s.minDistance));
    else attenuation = s.minDistance / std::min(d, s.maxDistance);
    // Mixes between no attenuation and the full one: attenuation 0.2 at blend 0.5 gives a factor
    // of 0.6.
    gain *= 1.0f + (attenuation - 1.0f) * s.spatialBlend;
    // The cosine of the angle to the listener's right axis, scaled by the blend. The distance test
    // avoids dividing by zero when source and listener coincide; the sound is then centred.
    if (d > 1e-5f) pan = s.spatialBlend * Dot(offset / d, listenerRotation_ * Vec3::right());
  }
  VoiceParams p;
  // Panning lowers the far side and leaves the near side as it is: pan 0.5 gives half gain left
  // and full gain right.
  p.gainLeft = gain * std::min(1.0f, 1.0f - pan);
  p.gainRight = gain * std::min(1.0f, 1.0f + pan);
  p.pitch = s.pitch;
  p.loop = s.loop;
  return p;
}

VoiceParams AudioSystem::mixParams(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? paramsFor(*s) : VoiceParams{0, 0, 1, false};
}

void AudioSystem::update(double realDt) {
  if (!std::isfinite(realDt) || realDt < 0) {
    log::warn(kTag, "update: delta is negative or not finite; using 0");
    realDt = 0;
  }
  for (std::uint32_t slot = 0; slot < sources_.size(); ++slot) {
    Source& s = sources_[slot];
    if (!s.alive || !s.playing) continue;
    // A paused source holds its time but still gets its parameters sent below, so a volume changed
    // during the pause is in place on resume.
    if (!s.paused) {
      s.time += realDt * s.pitch;
      const double length = s.clip->lengthSeconds();
      // A 2-second clip at 1.9 with pitch 2 and a delta of 0.1 reaches 2.1: it stops, or with loop
      // goes on at 0.1.
      if (s.time >= length) {
        if (!s.loop) {
          stopSource(slot);
          continue;
        }
        // The remainder also covers a delta that spans several loops: 7 seconds into a 2-second
        // clip becomes 1.
        s.time = std::fmod(s.time, length);
      }
    }
    const VoiceParams p = paramsFor(s);
    // Exact comparison is enough, since unchanged inputs give the same result and a steady source
    // then sends nothing.
    if (p.gainLeft != s.sent.gainLeft || p.gainRight != s.sent.gainRight || p.pitch != s.sent.pitch ||
        p.loop != s.sent.loop) {
      s.sent = p;
      send({MixerCommand::Type::Update, voiceOf({slot, s.generation}), {}, 0, p});
    }
  }
}

void AudioSystem::setOfflineCapture(bool enabled) {
  capture_ = enabled;
  // With a device open the mixer is left alone, as the callback thread owns it; closeDevice looks
  // at capture_ later.
  if (!enabled && !device_->isOpen()) mixer_.clear();
}

void AudioSystem::renderOffline(float* stereo, int frames) {
  if (frames <= 0) return;
  if (device_->isOpen() || !capture_) {
    log::warn(kTag, device_->isOpen() ? "renderOffline: the device owns the mixer; rendering silence"
                                      : "renderOffline: offline capture is off; rendering silence");
    // Two floats per frame, so the caller's buffer is filled even when nothing can be rendered.
    std::fill(stereo, stereo + 2 * static_cast<std::size_t>(frames), 0.0f);
    return;
  }
  mixer_.render(stereo, frames);
}

}  // namespace zuvo
