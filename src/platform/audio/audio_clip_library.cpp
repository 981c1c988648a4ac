/*
 * Maps names to clips that are given, rendered on demand, or rendered by a worker. Background
 * entries pass through settle(), which both request() and find() call to collect a finished job.
 * Each collected clip may push out older ones through evictBeyondLimit(), and their kept recipes
 * let them be rendered again. Finished jobs are picked up only by these calls, so the entries are
 * changed by the calling thread alone.
 */
#include "platform/audio/audio_clip_library.h"

#include <algorithm>

#include "platform/audio/music_tracks.h"
#include "platform/audio/synth_recipes.h"
#include "platform/core/log.h"

namespace zuvo {
namespace {
constexpr const char* kTag = "audio";
}

AudioClipLibrary::AudioClipLibrary() {
  registerRecipe("engine_hum", synth_recipes::engineHumLoop);
  registerRecipe("siren", synth_recipes::sirenLoop);
  registerRecipe("click", synth_recipes::click);
  registerRecipe("crash", synth_recipes::crash);
  for (const synth_recipes::NamedRecipe& effect : synth_recipes::gameEffects())
    registerRecipe(effect.name, effect.make);
  // The index is captured by value because the recipe runs long after this loop has ended.
  for (int i = 0; i < music_tracks::count(); ++i)
    registerBackgroundRecipe(music_tracks::clipName(i), [i] { return music_tracks::render(i); });
}

void AudioClipLibrary::registerClip(std::string name, AudioClipPtr clip) {
  if (name.empty() || !clip) {
    log::warn(kTag, "registerClip: needs a name and a clip; ignored");
    return;
  }
  Entry& e = entries_[std::move(name)];
  // Starts from a blank entry, so no old recipe, job or failure mark survives the replacement.
  e = Entry{};
  e.clip = std::move(clip);
}

void AudioClipLibrary::registerRecipe(std::string name, std::function<AudioClipPtr()> recipe) {
  if (name.empty() || !recipe) {
    log::warn(kTag, "registerRecipe: needs a name and a recipe; ignored");
    return;
  }
  Entry& e = entries_[std::move(name)];
  e = Entry{};
  e.recipe = std::move(recipe);
}

void AudioClipLibrary::registerBackgroundRecipe(std::string name, std::function<AudioClipPtr()> recipe) {
  if (name.empty() || !recipe) {
    log::warn(kTag, "registerBackgroundRecipe: needs a name and a recipe; ignored");
    return;
  }
  Entry& e = entries_[std::move(name)];
  e = Entry{};
  e.recipe = std::move(recipe);
  e.background = true;
}

bool AudioClipLibrary::settle(const std::string& name, Entry& e) {
  // A running count serves as the time of use: the smallest value marks the least recently used
  // clip.
  e.lastUse = ++uses_;
  if (e.job && e.job->done()) {
    e.clip = e.job->clip();
    // Dropping the job lets a later request submit a new one after the clip has been evicted.
    e.job = nullptr;
    if (e.clip) {
      evictBeyondLimit(e);
    } else {
      // Keeps a recipe that made nothing from being submitted on every later call.
      e.failed = true;
      log::warn(kTag, "the recipe for clip \"" + name + "\" made no sound");
    }
  }
  return e.clip != nullptr;
}

// Drops one clip per pass and counts again. With a limit of 4 and 5 clips held, the first pass
// drops the oldest and the second returns.
void AudioClipLibrary::evictBeyondLimit(const Entry& keep) {
  for (;;) {
    std::size_t cached = 0;
    Entry* oldest = nullptr;
    for (auto& [name, e] : entries_) {
      if (!e.background || !e.clip) continue;
      ++cached;
      if (&e != &keep && (!oldest || e.lastUse < oldest->lastUse)) oldest = &e;
    }
    // Without a candidate only `keep` is left, and the loop must end.
    if (cached <= backgroundCacheLimit_ || !oldest) return;
    oldest->clip = nullptr;  // a source still playing it keeps its own share
  }
}

void AudioClipLibrary::setBackgroundCacheLimit(std::size_t clips) {
  // Takes effect at the next finished render; lowering the limit drops nothing by itself. The
  // minimum of 1 leaves room for the clip just rendered.
  backgroundCacheLimit_ = std::max<std::size_t>(clips, 1);
}

AudioClipPtr AudioClipLibrary::silence() {
  if (!silence_) silence_ = makeClip("silence", std::vector<float>(kAudioSampleRate, 0.0f));
  return silence_;
}

bool AudioClipLibrary::request(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  Entry& e = it->second;
  // A failed entry reads true as well, since find() returns its null without waiting.
  if (!e.background || settle(it->first, e) || e.failed) return true;
  if (backgroundMode_ == BackgroundRendering::Silent) return true;
  // An existing job is reused, so polling does not queue the same render twice.
  if (!e.job) e.job = renderer_.submit(e.recipe);
  return settle(it->first, e);
}

void AudioClipLibrary::waitForBackground() { renderer_.waitIdle(); }

AudioClipPtr AudioClipLibrary::find(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.background) {
    if (settle(it->first, e) || e.failed) return e.clip;
    if (backgroundMode_ == BackgroundRendering::Silent) return silence();
    if (!e.job) e.job = renderer_.submit(e.recipe);
    // Waits for the whole renderer, so other renders under way lengthen this call too.
    renderer_.waitIdle();
    settle(it->first, e);
  } else if (e.recipe) {
    e.clip = e.recipe();
    // Cleared even when nothing was made, so a failing recipe runs and warns once, and later calls
    // return null.
    e.recipe = nullptr;
    if (!e.clip) log::warn(kTag, "the recipe for clip \"" + it->first + "\" made no sound");
  }
  return e.clip;
}

bool AudioClipLibrary::contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::vector<std::string> AudioClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

}  // namespace zuvo
