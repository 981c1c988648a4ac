// Sources on the main thread: gains, logical playback, offline mixing.
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace zuvo {
namespace {

// Drives an AudioSystem with no sound device and checks it two ways: by the state it reports and
// by the samples it mixes offline. Clips hold one repeated level, so an expected output sample is
// simply level times gain, whatever the playback position. Tests set up a source, call play, then
// either step logical time with update or pull interleaved stereo frames through renderOffline.
// Offline rendering needs setOfflineCapture(true) first, and changes made to a playing source need
// an update before they are heard.
AudioClipPtr constantClip(float value, double seconds) {
  return makeClip("constant", std::vector<float>(static_cast<std::size_t>(seconds * kAudioSampleRate), value));
}

// Collects the text of warnings and errors while it lives. The sink holds a pointer to this
// object, so it must stay where it was built; a copy's lines would never be filled.
struct QuietLog {
  QuietLog() {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level level, std::string_view, std::string_view text) {
      if (level >= log::Level::Warning) lines.emplace_back(text);
    });
  }
  ~QuietLog() {
    // Detach the sink before lines is destroyed, or a later log call would write into a dead
    // vector.
    log::setCaptureSink({});
    log::setStderr(true);
  }
  std::vector<std::string> lines;
};

// With volume 0.5 and listener 0.8 the gain is 0.4, or 0.5 when the source ignores the listener. A
// source volume of 0 stays silent either way.
TEST(AudioSystem, GainIsVolumeTimesListenerUnlessIgnored) {
  struct Case {
    float volume, listener;
    bool ignore;
    float gain;
  };
  const Case cases[] = {
      {1.0f, 1.0f, false, 1.0f},  {0.5f, 0.8f, false, 0.4f}, {0.5f, 0.8f, true, 0.5f},
      {1.0f, 0.0f, false, 0.0f},  {1.0f, 0.0f, true, 1.0f},  {0.0f, 1.0f, true, 0.0f},
  };
  for (const Case& c : cases) {
    AudioSystem audio;
    audio.setOfflineCapture(true);
    const AudioSourceId src = audio.createSource();
    audio.setClip(src, constantClip(0.5f, 1.0));
    audio.setVolume(src, c.volume);
    audio.setIgnoreListenerVolume(src, c.ignore);
    audio.setListenerVolume(c.listener);
    // Everything is set before play, so the voice starts with these gains and no update call is
    // needed.
    audio.play(src);
    EXPECT_FLOAT_EQ(audio.mixParams(src).gainLeft, c.gain);
    // Two floats per frame, left first: out[10] and out[11] are both channels of frame 5.
    std::vector<float> out(2 * 64);
    audio.renderOffline(out.data(), 64);
    EXPECT_NEAR(out[10], 0.5f * c.gain, 1e-6f);
    EXPECT_NEAR(out[11], 0.5f * c.gain, 1e-6f);
  }
}

TEST(AudioSystem, ChangesReachTheMixerAtTheNextUpdate) {
  AudioSystem audio;
  audio.setOfflineCapture(true);
  const AudioSourceId music = audio.createSource();
  const AudioSourceId effect = audio.createSource();
  audio.setClip(music, constantClip(0.25f, 10.0));
  audio.setClip(effect, constantClip(0.5f, 10.0));
  audio.setIgnoreListenerVolume(music, true);
  audio.play(music);
  audio.play(effect);
  std::vector<float> out(2 * 16);
  audio.renderOffline(out.data(), 16);
  EXPECT_NEAR(out[0], 0.75f, 1e-6f);
  audio.setListenerVolume(0.5f);  // the effects volume
  // A zero delta passes the new gains on without moving logical time. The music ignores the
  // listener and stays at 0.25, while the effect drops from 0.5 to 0.25.
  audio.update(0.0);
  audio.renderOffline(out.data(), 16);
  EXPECT_NEAR(out[0], 0.25f + 0.25f, 1e-6f);
  audio.setVolume(music, 0.0f);
  audio.renderOffline(out.data(), 16);
  EXPECT_NEAR(out[0], 0.5f, 1e-6f);  // not yet
  audio.update(0.0);
  audio.renderOffline(out.data(), 16);
  EXPECT_NEAR(out[0], 0.25f, 1e-6f);
}

// Each update adds 0.25 times pitch. At the end a one-shot stops and its time returns to 0,
// whereas a loop wraps: at pitch 1.5, 0.75 + 0.375 = 1.125 becomes 0.125. Pitch 0 holds the
// position but still counts as playing.
TEST(AudioSystem, LogicalTimeFollowsRealDeltaTimesPitch) {
  struct Case {
    const char* name;
    float pitch;
    bool loop;
    std::vector<double> times;  // after each 0.25 s update of a 1 s clip
    std::vector<bool> playing;
  };
  const Case cases[] = {
      {"normal", 1.0f, false, {0.25, 0.5, 0.75, 0.0, 0.0}, {true, true, true, false, false}},
      {"double speed", 2.0f, false, {0.5, 0.0, 0.0}, {true, false, false}},
      {"low revs", 0.8f, false, {0.2, 0.4, 0.6, 0.8, 0.0}, {true, true, true, true, false}},
      {"looping", 1.5f, true, {0.375, 0.75, 0.125, 0.5}, {true, true, true, true}},
      {"held at pitch 0", 0.0f, false, {0.0, 0.0}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSystem audio;  // no device, no capture: logic only
    const AudioSourceId src = audio.createSource();
    audio.setClip(src, constantClip(0.1f, 1.0));
    audio.setPitch(src, c.pitch);
    audio.setLoop(src, c.loop);
    audio.play(src);
    ASSERT_TRUE(audio.isPlaying(src));
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      audio.update(0.25);
      EXPECT_NEAR(audio.time(src), c.times[i], 1e-6) << i;  // pitch is a float
      EXPECT_EQ(audio.isPlaying(src), c.playing[i]) << i;
    }
  }
}

// What play does depends on the state: it resumes a paused source, restarts a playing one from 0,
// and starts a stopped one from the time last set. The steps are binary fractions, so the times
// compare exactly.
TEST(AudioSystem, PauseResumeRestartAndSeek) {
  AudioSystem audio;
  const AudioSourceId src = audio.createSource();
  audio.setClip(src, constantClip(0.1f, 2.0));
  audio.play(src);
  audio.update(0.5);
  audio.pause(src);
  EXPECT_FALSE(audio.isPlaying(src));
  EXPECT_TRUE(audio.isPaused(src));
  audio.update(0.5);
  EXPECT_DOUBLE_EQ(audio.time(src), 0.5);
  audio.play(src);  // resumes
  audio.update(0.25);
  EXPECT_DOUBLE_EQ(audio.time(src), 0.75);
  audio.play(src);  // restarts
  EXPECT_DOUBLE_EQ(audio.time(src), 0.0);
  audio.setTime(src, 1.5);
  audio.update(0.25);
  EXPECT_DOUBLE_EQ(audio.time(src), 1.75);
  audio.stop(src);
  EXPECT_DOUBLE_EQ(audio.time(src), 0.0);
  audio.setTime(src, 1.0);  // a start point set while stopped
  audio.play(src);
  EXPECT_DOUBLE_EQ(audio.time(src), 1.0);
  audio.setClip(src, constantClip(0.2f, 1.0));  // a new clip stops the old one
  EXPECT_FALSE(audio.isPlaying(src));
}

// At pitch 2 the 480 samples last 240 output frames: frame 239 reads sample 478, and frame 240
// would read sample 480, past the end.
TEST(AudioSystem, OfflineMixFollowsPitchAndStopsWithTheClip) {
  AudioSystem audio;
  audio.setOfflineCapture(true);
  const AudioSourceId src = audio.createSource();
  audio.setClip(src, constantClip(0.5f, 0.01));  // 480 samples
  audio.setPitch(src, 2.0f);
  audio.play(src);
  std::vector<float> out(2 * 480);
  audio.renderOffline(out.data(), 480);
  EXPECT_NEAR(out[2 * 239], 0.5f, 1e-6f);
  EXPECT_EQ(out[2 * 240], 0.0f);
}

// Logarithmic gain is min / distance, held at both ends of the range: 2 / 4 = 0.5, and 2 / 20 =
// 0.1 from 20 outwards. Linear gain is (max - distance) / (max - min): (20 - 11) / 18 = 0.5.
TEST(AudioSystem, SpatialAttenuationAndBalance) {
  struct Case {
    const char* name;
    Rolloff rolloff;
    float distance;
    float gain;
  };
  // Distances 2 .. 20, source straight ahead.
  const Case cases[] = {
      {"log inside min", Rolloff::Logarithmic, 1.0f, 1.0f},
      {"log at 2x min", Rolloff::Logarithmic, 4.0f, 0.5f},
      {"log at max", Rolloff::Logarithmic, 20.0f, 0.1f},
      {"log held past max", Rolloff::Logarithmic, 80.0f, 0.1f},
      {"linear at min", Rolloff::Linear, 2.0f, 1.0f},
      {"linear halfway", Rolloff::Linear, 11.0f, 0.5f},
      {"linear at max", Rolloff::Linear, 20.0f, 0.0f},
      {"linear past max", Rolloff::Linear, 30.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSystem audio;
    const AudioSourceId src = audio.createSource();
    audio.setSpatialBlend(src, 1.0f);
    audio.setRolloff(src, c.rolloff);
    audio.setDistanceRange(src, 2.0f, 20.0f);
    // The listener is off the origin, so the gains come out right only if distance is measured
    // from it and not from the world centre.
    audio.setListener({1, 0, 1}, Quat::identity());
    audio.setPosition(src, {1, 0, 1 + c.distance});
    const VoiceParams p = audio.mixParams(src);
    EXPECT_NEAR(p.gainLeft, c.gain, 1e-6f);
    EXPECT_NEAR(p.gainRight, c.gain, 1e-6f);
  }

  AudioSystem audio;
  const AudioSourceId src = audio.createSource();
  audio.setSpatialBlend(src, 1.0f);
  audio.setPosition(src, {1, 0, 0});  // inside min distance, to the right
  VoiceParams p = audio.mixParams(src);
  EXPECT_FLOAT_EQ(p.gainRight, 1.0f);
  EXPECT_FLOAT_EQ(p.gainLeft, 0.0f);
  // A half turn swaps the sides although the source has not moved.
  audio.setListener({0, 0, 0}, Quat{0, 1, 0, 0});  // turned round: now on the left
  p = audio.mixParams(src);
  EXPECT_NEAR(p.gainLeft, 1.0f, 1e-6f);
  EXPECT_NEAR(p.gainRight, 0.0f, 1e-6f);
  audio.setSpatialBlend(src, 0.5f);
  audio.setPosition(src, {-8, 0, 0});  // 8 away, log roll-off 1/8, half blended
  p = audio.mixParams(src);
  // Half blend takes the roll-off halfway from 1 to 0.125, giving 0.5625. The balance is also
  // halved, so the far ear gets half of that instead of nothing.
  EXPECT_NEAR(p.gainRight, 1.0f + (0.125f - 1.0f) * 0.5f, 1e-6f);
  EXPECT_NEAR(p.gainLeft, p.gainRight * 0.5f, 1e-6f);
}

// Both shots sound at once, each scaled by the source volume: 0.4 * 0.5 * 0.5 + 0.4 * 0.5 = 0.3.
// The source itself never counts as playing.
TEST(AudioSystem, OneShotsPlayOverTheSourceWithoutChangingIt) {
  AudioSystem audio;
  audio.setOfflineCapture(true);
  const AudioSourceId src = audio.createSource();
  audio.setVolume(src, 0.5f);
  audio.playOneShot(src, constantClip(0.4f, 0.01), 0.5f);
  audio.playOneShot(src, constantClip(0.4f, 0.01));
  EXPECT_FALSE(audio.isPlaying(src));
  std::vector<float> out(2 * 8);
  audio.renderOffline(out.data(), 8);
  EXPECT_NEAR(out[0], 0.4f * 0.25f + 0.4f * 0.5f, 1e-6f);
}

TEST(AudioSystem, NoDeviceAndBadInputAreHarmless) {
  QuietLog logs;
  AudioSystem audio;
  EXPECT_FALSE(audio.hasDevice());
  const AudioSourceId src = audio.createSource();
  audio.play(src);  // no clip
  EXPECT_FALSE(audio.isPlaying(src));
  audio.setClip(src, constantClip(0.3f, 1.0));
  audio.setVolume(src, std::nanf(""));
  audio.setPitch(src, 9.0f);
  audio.setDistanceRange(src, 5.0f, 1.0f);
  // The NaN is refused and the old volume kept, but the pitch of 9 is clamped to 4. That is why
  // 0.125 s of updates moves the time to 0.5 below.
  EXPECT_FLOAT_EQ(audio.volume(src), 1.0f);
  EXPECT_FLOAT_EQ(audio.pitch(src), 4.0f);
  audio.play(src);
  audio.update(0.125);
  EXPECT_DOUBLE_EQ(audio.time(src), 0.5);
  // Filled with ones so that the zero shows the buffer was overwritten, not left alone.
  std::vector<float> out(2 * 4, 1.0f);
  audio.renderOffline(out.data(), 4);  // capture off: silence
  EXPECT_EQ(out[0], 0.0f);
  const std::size_t before = logs.lines.size();
  EXPECT_EQ(before, 5u);

  audio.destroySource(src);
  audio.destroySource(src);
  audio.play(src);
  audio.setVolume(src, 0.5f);
  EXPECT_FALSE(audio.isPlaying(src));
  EXPECT_FALSE(audio.isAlive(src));
  // Several calls use the dead id here, yet together they add a single line.
  EXPECT_EQ(logs.lines.size(), before + 1);  // dead ids reported once
  const AudioSourceId reused = audio.createSource();
  // The slot is handed out again under a new generation, so the old id cannot reach the new
  // source, which also starts without the old clip.
  EXPECT_EQ(reused.slot, src.slot);
  EXPECT_NE(reused.generation, src.generation);
  EXPECT_EQ(audio.clip(reused), nullptr);
}

}  // namespace
}  // namespace zuvo
