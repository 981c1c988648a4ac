/*
 * Keeps a map from names to entries that hold either a finished clip or a recipe still to be
 * rendered. The first find of a recipe swaps it for its clip, so a name that contains reports may
 * not have been rendered yet.
 */
#include "platform/audio/audio_clip_library.h"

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
}

void AudioClipLibrary::registerClip(std::string name, AudioClipPtr clip) {
  if (name.empty() || !clip) {
    log::warn(kTag, "registerClip: needs a name and a clip; ignored");
    return;
  }
  entries_[std::move(name)] = Entry{std::move(clip), {}};
}

void AudioClipLibrary::registerRecipe(std::string name, std::function<AudioClipPtr()> recipe) {
  if (name.empty() || !recipe) {
    log::warn(kTag, "registerRecipe: needs a name and a recipe; ignored");
    return;
  }
  // The whole entry is replaced, so a clip already rendered under this name is dropped and the new
  // recipe runs at the next find.
  entries_[std::move(name)] = Entry{nullptr, std::move(recipe)};
}

AudioClipPtr AudioClipLibrary::find(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.recipe) {
    e.clip = e.recipe();
    // Cleared even when the recipe gave null, so a failed render is logged once and later finds
    // return null without trying again.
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
