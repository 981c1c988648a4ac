#pragma once
// Clips by name for the audio module: what scene files and game code name
// ("engine_hum", "siren", "click", ...). Synthesised sounds are registered as
// recipes and rendered on first use, then kept; a clip registered directly is
// used as given. Names are exact (case matters).
//
// Cost: a lookup is a map search; the first use of a recipe renders it
// (about a millisecond per second of sound). Lifetime: clips are shared, so a
// source keeps playing one that is replaced or dropped here.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace zuvo {

class AudioClipLibrary {
 public:
  // Starts with the engine's synthesised recipes.
  AudioClipLibrary();

  // Both replace an entry of the same name. A null clip, an empty recipe or
  // an empty name is logged and ignored.
  void registerClip(std::string name, AudioClipPtr clip);
  void registerRecipe(std::string name, std::function<AudioClipPtr()> recipe);

  // The clip, rendering a recipe on first use; null when unknown (or when
  // the recipe made nothing, logged).
  AudioClipPtr find(std::string_view name);
  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    AudioClipPtr clip;
    std::function<AudioClipPtr()> recipe;  // cleared once rendered
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zuvo
