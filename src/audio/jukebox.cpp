/*
 * Start picks a track index and hands it to PlayTrack, which also answers the message. PlayTrack
 * stores the index, then either starts the clip or parks the index in pending_, which Update polls
 * each frame until the clip is ready. A newer track replaces or clears the parked one, so only the
 * latest choice starts.
 */
#include "audio/jukebox.h"

#include <array>
#include <utility>

#include "common/my_scene_loader.h"
#include "common/setting_keys.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
// No stage maps to track 1, so it is reached only by a random pick or a PlayTrack call.
constexpr std::array<std::pair<std::string_view, int>, 18> kStageTracks{{
    {"mall", 0},        {"suburbia", 2},    {"cemetery", 3},    {"highway", 4},     {"square", 5},
    {"oldtown", 6},     {"desert", 7},      {"arena", 8},       {"airport", 9},     {"beach", 10},
    {"hockey", 11},     {"finland", 12},    {"trailerpark", 13}, {"launchsite", 14}, {"rallycross", 15},
    {"lakeside", 15},   {"forest", 15},     {"aftermath", 15},
}};
}  // namespace

void Jukebox::describe(TypeBuilder<Jukebox>& b) {
  b.name("Jukebox")
      .field("tracks", &Jukebox::tracks)
      .field("manualSetFirstTrack", &Jukebox::manualSetFirstTrack)
      .message("PlayTrack", &Jukebox::PlayTrack);
}

int Jukebox::stageTrack(std::string_view scene) {
  for (const auto& [stage, track] : kStageTracks)
    if (stage == scene) return track;
  return 0;
}

void Jukebox::Start() {
  if (tracks.empty()) return;
  const int count = static_cast<int>(tracks.size());
  firstTrack = stageTrack(MySceneLoader::loadedLevelName());
  // With 12 tracks, finland's 12 falls back to 0 while hockey's 11 stands.
  if (firstTrack >= count) firstTrack = 0;
  int track = firstTrack;
  if (!manualSetFirstTrack) {
    random = effectsRandom().Range(0, count);
    track = random;
  }
  PlayTrack(track);
}

void Jukebox::PlayTrack(int n) {
  if (tracks.empty()) return;
  if (n < 0 || n >= static_cast<int>(tracks.size())) n = 0;
  // Stored before the source is looked up, so the number changes even when nothing can play.
  Engine::current().settings().setInt(keys::kTrackNum, n);
  if (!audio_) audio_ = getComponent<AudioSource>();
  AudioSource* audio = audio_.get();
  if (!audio) {
    log::warn("sound", gameObject().name() + ": Jukebox has no audio source; no music");
    return;
  }
  // The old track stops even if the new clip is not ready, leaving silence until Update starts it.
  audio->Stop();
  const std::string& clip = tracks[static_cast<std::size_t>(n)];
  if (clipReady(clip)) {
    pending_ = -1;
    startClip(*audio, clip);
  } else {
    pending_ = n;  // Update starts it once rendered
  }
}

void Jukebox::Update() {
  if (pending_ < 0 || pending_ >= static_cast<int>(tracks.size())) return;
  AudioSource* audio = audio_.get();
  const std::string& clip = tracks[static_cast<std::size_t>(pending_)];
  if (!audio || !clipReady(clip)) return;
  pending_ = -1;
  startClip(*audio, clip);
}

// True means there is nothing to wait for, not that sound will follow: a missing module or unknown
// clip must not leave a track pending forever.
bool Jukebox::clipReady(const std::string& clip) const {
  AudioModule* module = Engine::current().module<AudioModule>();
  // Without an audio module the source is silent anyway; an unknown clip is reported by the source.
  return !module || !module->clips().contains(clip) || module->clips().request(clip);
}

void Jukebox::startClip(AudioSource& audio, const std::string& clip) {
  if (audio.clip() != clip) audio.setClip(clip);
  if (audio.isActiveAndEnabled()) audio.Play();
}

}  // namespace zuvo
