#pragma once
// Clips by name for the audio module: what scene files and game code name
// ("engine_hum", "siren", "menu_short", "music_00", ...). Synthesised sounds
// are registered as recipes and rendered on first use, then kept; a clip
// registered directly is used as given. Names are exact (case matters).
//
// Long clips (the music tracks) are background recipes: request() starts
// their render on a worker thread and reads true once the clip is there, so
// a caller that polls it never waits. Rendered clips stay cached here, keyed
// by name: the most recently used few (setBackgroundCacheLimit, 4 at first;
// a track is about 6 MB), so a restart or a return to a stage finds its music
// ready; an older one is rendered again when next asked for. With BackgroundRendering::
// Silent (no sound device: headless runs) nothing is rendered and a
// background name is ready at once as one second of looping silence, so the
// same game logic runs fast and deterministically.
//
// Cost: a lookup is a map search; the first use of a recipe renders it
// (about a millisecond per second of sound). Lifetime: clips are shared, so a
// source keeps playing one that is replaced or dropped here.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/background_renderer.h"

namespace zuvo {

class AudioClipLibrary {
 public:
  // Starts with the engine's synthesised recipes.
  AudioClipLibrary();

  // Both replace an entry of the same name. A null clip, an empty recipe or
  // an empty name is logged and ignored.
  void registerClip(std::string name, AudioClipPtr clip);
  void registerRecipe(std::string name, std::function<AudioClipPtr()> recipe);
  // A recipe too long to render on the main thread (see above).
  void registerBackgroundRecipe(std::string name, std::function<AudioClipPtr()> recipe);

  enum class BackgroundRendering { Worker, Silent };
  void setBackgroundRendering(BackgroundRendering mode) { backgroundMode_ = mode; }
  BackgroundRendering backgroundRendering() const { return backgroundMode_; }

  // True when find(name) returns at once: a known name that is not a
  // background recipe still rendering. Starts a background render on the
  // first call. Unknown names read false.
  bool request(std::string_view name);
  // Blocks until every background render started so far is done.
  void waitForBackground();
  // How many rendered background clips are kept (at least 1).
  void setBackgroundCacheLimit(std::size_t clips);

  // The clip, rendering a recipe on first use; null when unknown (or when
  // the recipe made nothing, logged). A background recipe not yet rendered
  // is waited for here: callers that must not wait ask request() first.
  AudioClipPtr find(std::string_view name);
  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    AudioClipPtr clip;
    std::function<AudioClipPtr()> recipe;  // cleared once rendered, but kept for background clips
    bool background = false;
    bool failed = false;                       // a background recipe that made nothing
    std::shared_ptr<BackgroundRenderJob> job;  // a background render under way
    std::uint64_t lastUse = 0;
  };
  // Marks a background entry used and moves a finished render into it; true when it has a clip.
  bool settle(const std::string& name, Entry& e);
  // Drops the least recently used rendered background clips, never `keep`.
  void evictBeyondLimit(const Entry& keep);
  AudioClipPtr silence();

  std::map<std::string, Entry, std::less<>> entries_;
  BackgroundRendering backgroundMode_ = BackgroundRendering::Worker;
  std::size_t backgroundCacheLimit_ = 4;
  std::uint64_t uses_ = 0;
  AudioClipPtr silence_;
  // Last, so it is destroyed first: its worker may still read a recipe.
  BackgroundRenderer renderer_;
};

}  // namespace zuvo
