// The real SDL output path, through SDL's dummy and disk drivers.
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/synth_recipes.h"

namespace zuvo {
namespace {

// Sets an environment variable for one scope, restoring the old value after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Waits (without judging speed) until the callback has run `count` times.
bool waitForCallbacks(const AudioSystem& audio, std::uint64_t count) {
  for (int i = 0; i < 10000 && audio.deviceCallbackCount() < count; ++i) SDL_Delay(1);
  return audio.deviceCallbackCount() >= count;
}

TEST(AudioDevice, DiskDriverWritesWhatTheOfflineMixRenders) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started by another test";
  // One file per process: a second test run at the same time must not share it.
  const std::string file = ::testing::TempDir() + "zuvo_audio_disk_" + std::to_string(getpid()) + ".raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv out("SDL_DISKAUDIOFILE", file.c_str());
  ScopedEnv delay("SDL_DISKAUDIODELAY", "0");

  auto setUp = [](AudioSystem& audio) {
    // Capture first, so the sound is in the mixer before the device starts
    // pulling: the first callback then renders from sample 0.
    audio.setOfflineCapture(true);
    const AudioSourceId hum = audio.createSource();
    audio.setClip(hum, synth_recipes::engineHumLoop());
    audio.setLoop(hum, true);
    audio.setPitch(hum, 1.15f);
    audio.setVolume(hum, 0.5f);
    audio.setListenerVolume(0.8f);
    audio.play(hum);
  };
  {
    AudioSystem audio;
    setUp(audio);
    ASSERT_TRUE(audio.openDevice());
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    ASSERT_TRUE(waitForCallbacks(audio, 8));
    audio.closeDevice();
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::remove(file.c_str());
  std::vector<float> all(bytes.size() / sizeof(float));
  std::memcpy(all.data(), bytes.data(), all.size() * sizeof(float));
  // SDL's audio thread may write a silent buffer before the device is
  // unpaused; the mix starts at the first sound.
  std::size_t first = 0;
  while (first + 1 < all.size() && all[first] == 0 && all[first + 1] == 0) first += 2;
  const std::size_t frames = std::min<std::size_t>((all.size() - first) / 2, 8192);
  ASSERT_GE(frames, 4096u);
  const std::vector<float> written(all.begin() + static_cast<std::ptrdiff_t>(first),
                                   all.begin() + static_cast<std::ptrdiff_t>(first + 2 * frames));

  AudioSystem offline;
  setUp(offline);
  std::vector<float> expected(2 * frames);
  offline.renderOffline(expected.data(), static_cast<int>(frames));
  float peak = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(written[i], expected[i]) << "sample " << i;
    peak = std::max(peak, std::fabs(written[i]));
  }
  EXPECT_NEAR(peak, 0.6f * 0.5f * 0.8f, 0.01f);  // clip peak x volume x listener
}

TEST(AudioDevice, DummyDriverRunsTheCallbackWhileLogicStaysOnGameTime) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started by another test";
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  AudioSystem audio;
  ASSERT_TRUE(audio.openDevice());
  const AudioSourceId click = audio.createSource();
  audio.setClip(click, synth_recipes::click());
  audio.play(click);
  ASSERT_TRUE(waitForCallbacks(audio, 4));  // far longer than the click
  EXPECT_TRUE(audio.isPlaying(click));      // until the game's own clock says so
  EXPECT_DOUBLE_EQ(audio.time(click), 0.0);
  audio.update(0.02);
  EXPECT_TRUE(audio.isPlaying(click));
  audio.update(0.02);
  EXPECT_FALSE(audio.isPlaying(click));
  audio.closeDevice();
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));  // the subsystem it started is stopped
}

TEST(AudioDevice, AFailedOpenMeansNoAudioAndEverythingStillWorks) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started by another test";
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  AudioSystem audio;
  EXPECT_FALSE(audio.openDevice());
  EXPECT_FALSE(audio.hasDevice());
  const AudioSourceId src = audio.createSource();
  audio.setClip(src, synth_recipes::sirenLoop());
  audio.setLoop(src, true);
  audio.play(src);
  audio.update(2.5);
  EXPECT_TRUE(audio.isPlaying(src));
  EXPECT_NEAR(audio.time(src), 0.5, 1e-9);
}

}  // namespace
}  // namespace zuvo
