// Music clips in the library: rendered on the worker and cached, or silent
// without a device; the game's clips are all known by name.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/audio/audio_clip_library.h"
#include "platform/audio/music_tracks.h"

namespace zuvo::test {
namespace {

// 480 equal samples: the value tells a test which render it got back.
AudioClipPtr tinyClip(const char* name, float value) { return makeClip(name, std::vector<float>(480, value)); }

TEST(ClipLibraryBackground, ARecipeRendersOnceOffTheCallingThreadAndStaysCached) {
  AudioClipLibrary library;
  std::atomic<int> renders{0};
  // A plain variable written by the worker, so it may be read only after waitForBackground() has
  // returned.
  std::thread::id renderedOn;
  library.registerBackgroundRecipe("song", [&] {
    ++renders;
    renderedOn = std::this_thread::get_id();
    return tinyClip("song", 0.5f);
  });
  EXPECT_FALSE(library.request("nothing by that name"));
  // The result is ignored here because the render may or may not be done yet; only the request
  // after the wait has a certain answer.
  library.request("song");
  library.waitForBackground();
  EXPECT_TRUE(library.request("song"));
  EXPECT_NE(renderedOn, std::this_thread::get_id());
  const AudioClipPtr clip = library.find("song");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples()[0], 0.5f);
  EXPECT_EQ(library.find("song"), clip);
  EXPECT_EQ(renders.load(), 1);
}

// With no request before it, find() itself has to start the render and block until the clip
// exists.
TEST(ClipLibraryBackground, FindWaitsForARenderNobodyAskedForYet) {
  AudioClipLibrary library;
  library.registerBackgroundRecipe("song", [] { return tinyClip("song", 0.25f); });
  const AudioClipPtr clip = library.find("song");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples()[0], 0.25f);
}

// Silent mode replaces the recipe with a clip of zeros, at least a second long although the recipe
// would make only 480 samples, so callers still get something to play.
TEST(ClipLibraryBackground, SilentModeRendersNothingAndIsReadyAtOnce) {
  AudioClipLibrary library;
  library.setBackgroundRendering(AudioClipLibrary::BackgroundRendering::Silent);
  std::atomic<int> renders{0};
  library.registerBackgroundRecipe("song", [&] {
    ++renders;
    return tinyClip("song", 0.5f);
  });
  EXPECT_TRUE(library.request("song"));
  const AudioClipPtr clip = library.find("song");
  ASSERT_TRUE(clip);
  EXPECT_GE(clip->lengthSeconds(), 1.0);
  EXPECT_EQ(*std::max_element(clip->samples().begin(), clip->samples().end()), 0.0f);
  library.waitForBackground();
  EXPECT_EQ(renders.load(), 0);
}

// A true request means the render is finished, not that it made a clip; callers still have to
// check what find() returns.
TEST(ClipLibraryBackground, ARecipeThatMakesNothingReadsAsNoClip) {
  AudioClipLibrary library;
  library.registerBackgroundRecipe("broken", [] { return AudioClipPtr(); });
  library.request("broken");
  library.waitForBackground();
  EXPECT_TRUE(library.request("broken"));
  EXPECT_FALSE(library.find("broken"));
}

// The counter, mutex and condition are declared outside the inner block because the recipes use
// them on the worker until the library's destructor has finished.
TEST(ClipLibraryBackground, ClosingDropsQueuedRendersAndWaitsOnlyForTheRunningOne) {
  std::atomic<int> renders{0};
  std::mutex mutex;
  std::condition_variable started;
  bool running = false;
  {
    AudioClipLibrary library;
    for (const char* name : {"a", "b", "c", "d"}) {
      library.registerBackgroundRecipe(name, [&, name] {
        {
          std::lock_guard<std::mutex> lock(mutex);
          running = true;
        }
        started.notify_all();
        ++renders;
        return tinyClip(name, 0.1f);
      });
      library.request(name);
    }
    // Waits until one render has surely begun. The lock is declared after the library, so it is
    // released first; a recipe still needing the mutex can then finish while the library closes.
    std::unique_lock<std::mutex> lock(mutex);
    started.wait(lock, [&] { return running; });
  }
  // How many renders start before the library closes depends on timing, so only the range is
  // checked: one is certain, four is all that were queued.
  EXPECT_GE(renders.load(), 1);
  EXPECT_LE(renders.load(), 4);
}

// With room for two, the order a, b, a, c leaves a and c: using a again makes b the oldest, and c
// pushes it out. Asking for b once more is the only second render, hence the counts 1, 2, 1.
TEST(ClipLibraryBackground, OnlyTheMostRecentlyUsedRendersAreKept) {
  AudioClipLibrary library;
  library.setBackgroundCacheLimit(2);
  std::map<std::string, int> renders;
  for (const char* name : {"a", "b", "c"})
    library.registerBackgroundRecipe(name, [&renders, name] {
      ++renders[name];
      return tinyClip(name, 0.1f);
    });
  const AudioClipPtr a = library.find("a");  // kept alive here, as a playing source would
  library.find("b");
  library.find("a");  // used again: now b is the oldest
  library.find("c");
  EXPECT_TRUE(library.request("a"));
  EXPECT_TRUE(library.request("c"));
  library.request("b");  // dropped, so rendered again
  library.waitForBackground();
  EXPECT_TRUE(library.request("b"));
  EXPECT_EQ(renders, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 1}}));
  EXPECT_EQ(a->samples().size(), 480u);
}

TEST(ClipLibraryBackground, TheGameClipsAreAllKnown) {
  const AudioClipLibrary library;
  for (int i = 0; i < music_tracks::count(); ++i) EXPECT_TRUE(library.contains(music_tracks::clipName(i))) << i;
  for (const char* name : {"menu_short", "menu_long", "zuvocalypse", "paint", "submit_purchase", "cancel_purchase",
                           "cash_money", "credit_bell", "race_checkpoint", "explosion", "car_alarm", "ambience_city",
                           "siren", "crash"})
    EXPECT_TRUE(library.contains(name)) << name;
}

}  // namespace
}  // namespace zuvo::test
