#include "platform/audio/audio_clip_library.h"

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
  for (int i = 0; i < music_tracks::count(); ++i)
    registerBackgroundRecipe(music_tracks::clipName(i), [i] { return music_tracks::render(i); });
}

void AudioClipLibrary::registerClip(std::string name, AudioClipPtr clip) {
  if (name.empty() || !clip) {
    log::warn(kTag, "registerClip: needs a name and a clip; ignored");
    return;
  }
  entries_[std::move(name)] = Entry{std::move(clip), {}, false, nullptr};
}

void AudioClipLibrary::registerRecipe(std::string name, std::function<AudioClipPtr()> recipe) {
  if (name.empty() || !recipe) {
    log::warn(kTag, "registerRecipe: needs a name and a recipe; ignored");
    return;
  }
  entries_[std::move(name)] = Entry{nullptr, std::move(recipe), false, nullptr};
}

void AudioClipLibrary::registerBackgroundRecipe(std::string name, std::function<AudioClipPtr()> recipe) {
  if (name.empty() || !recipe) {
    log::warn(kTag, "registerBackgroundRecipe: needs a name and a recipe; ignored");
    return;
  }
  entries_[std::move(name)] = Entry{nullptr, std::move(recipe), true, nullptr};
}

bool AudioClipLibrary::settle(const std::string& name, Entry& e) {
  if (e.job && e.job->done()) {
    e.clip = e.job->clip();
    e.job = nullptr;
    e.recipe = nullptr;
    if (!e.clip) log::warn(kTag, "the recipe for clip \"" + name + "\" made no sound");
  }
  return e.clip != nullptr;
}

AudioClipPtr AudioClipLibrary::silence() {
  if (!silence_) silence_ = makeClip("silence", std::vector<float>(kAudioSampleRate, 0.0f));
  return silence_;
}

bool AudioClipLibrary::request(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  Entry& e = it->second;
  if (!e.background || settle(it->first, e) || !e.recipe) return true;
  if (backgroundMode_ == BackgroundRendering::Silent) return true;
  if (!e.job) e.job = renderer_.submit(e.recipe);
  return settle(it->first, e);
}

void AudioClipLibrary::waitForBackground() { renderer_.waitIdle(); }

AudioClipPtr AudioClipLibrary::find(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.background && !settle(it->first, e) && e.recipe) {
    if (backgroundMode_ == BackgroundRendering::Silent) return silence();
    if (!e.job) e.job = renderer_.submit(e.recipe);
    renderer_.waitIdle();
    settle(it->first, e);
  } else if (e.recipe) {
    e.clip = e.recipe();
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
