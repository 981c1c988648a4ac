// The mixer on its own: levels, summing, clamping, pitch and commands.
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zuvo {
namespace {

// Feeds commands straight to a Mixer and compares the interleaved stereo it renders with values
// worked out by hand. The helpers build clips whose samples are easy to predict, wrap playback
// requests as MixerCommand values, and render into a fresh buffer. Most checks follow one path:
// apply a Start, render some frames, compare, and look at voiceCount to see whether the voice is
// gone. A voice keeps its position between renders, so the order of commands and renders matters.
// The queue is tested apart from the mixer.
AudioClipPtr constantClip(float value, std::size_t frames) {
  return makeClip("constant", std::vector<float>(frames, value));
}

// Sample i has the value i / 1000, so an output level tells which sample was read: 0.5 means
// sample 500.
AudioClipPtr rampClip(std::size_t frames) {
  std::vector<float> s(frames);
  for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / 1000.0f;
  return makeClip("ramp", std::move(s));
}

// The start position is in seconds, not samples; callers divide a sample index by 48000.
MixerCommand start(std::uint64_t voice, AudioClipPtr clip, VoiceParams p, double at = 0) {
  MixerCommand c;
  c.type = MixerCommand::Type::Start;
  c.voice = voice;
  c.clip = std::move(clip);
  c.params = p;
  c.position = at;
  return c;
}

MixerCommand simple(MixerCommand::Type type, std::uint64_t voice, double position = 0) {
  MixerCommand c;
  c.type = type;
  c.voice = voice;
  c.position = position;
  return c;
}

// The -9 fill makes a frame that render skips, or adds onto instead of overwriting, show up as a
// wrong level.
std::vector<float> render(Mixer& m, int frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames), -9.0f);
  m.render(out.data(), frames);
  return out;
}

// In the clamped case the left channel sums to 0.8 + 0.7 = 1.5 and is cut to 1, while the right
// gives 0.8 - 0.9 = -0.1 untouched.
TEST(Mixer, LevelsSumPerChannelAndClampAtFullScale) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, VoiceParams>> voices;  // clip level, params
    float left, right;
  };
  const std::vector<Case> cases = {
      {"one voice, balanced", {{0.5f, {0.5f, 1.0f, 1, false}}}, 0.25f, 0.5f},
      {"two voices add", {{0.5f, {1, 1, 1, false}}, {0.25f, {1, 0, 1, false}}}, 0.75f, 0.5f},
      {"clamped", {{0.8f, {1, 1, 1, false}}, {-0.9f, {0, 1, 1, false}}, {0.7f, {1, 0, 1, false}}}, 1.0f, -0.1f},
      {"silent gain", {{0.9f, {0, 0, 1, false}}}, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer m;
    std::uint64_t id = 1;
    for (const auto& [level, params] : c.voices) m.apply(start(id++, constantClip(level, 4800), params));
    const std::vector<float> out = render(m, 256);
    for (int i = 0; i < 256; ++i) {
      ASSERT_NEAR(out[2 * i], c.left, 1e-6f) << i;
      ASSERT_NEAR(out[2 * i + 1], c.right, 1e-6f) << i;
    }
  }
}

// A clip lasts 1000 / pitch frames, rounded up: at 1.5 frame 666 reads sample 999 and frame 667 is
// past the end.
TEST(Mixer, PitchResamplesLinearly) {
  struct Case {
    float pitch;
    int frames;      // frames until a one-pass 1000-sample clip is used up
  };
  const Case cases[] = {{1.0f, 1000}, {0.5f, 2000}, {2.0f, 500}, {1.5f, 667}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Mixer m;
    m.apply(start(1, rampClip(1000), {1, 1, c.pitch, false}));
    const std::vector<float> out = render(m, 2100);
    // The last two frames are left out because the reading point may lie beyond the final sample,
    // as at pitch 0.5, where frame 1999 falls on 999.5 with no right-hand neighbour.
    for (int i = 0; i < c.frames - 2; ++i)
      ASSERT_NEAR(out[2 * i], static_cast<float>(i) * c.pitch / 1000.0f, 1e-5f) << i;
    for (int i = c.frames; i < 2100; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_EQ(m.voiceCount(), 0u);
  }
}

// The clip holds exactly 440 cycles, so it loops without a break. Looping is needed because pitch
// 1.15 reads 55200 samples in 48000 frames. Each cycle has one rising crossing, so 1.15 should
// give about 506.
TEST(Mixer, PitchShiftsTheFrequencyOfATone) {
  std::vector<float> sine(48000);
  for (std::size_t i = 0; i < sine.size(); ++i)
    sine[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / 48000.0));
  for (float pitch : {0.85f, 1.0f, 1.15f}) {
    Mixer m;
    m.apply(start(1, makeClip("a440", sine), {1, 1, pitch, true}));
    const std::vector<float> out = render(m, 48000);
    int rising = 0;
    for (int i = 1; i < 48000; ++i)
      if (out[2 * (i - 1)] < 0 && out[2 * i] >= 0) ++rising;
    EXPECT_NEAR(rising, 440.0f * pitch, 2.0f) << pitch;
  }
}

// The fourth frame reads position 1.5, between the last sample and the first: (1 + 0) / 2 = 0.5.
TEST(Mixer, LoopWrapsAndInterpolatesAcrossTheSeam) {
  Mixer m;
  m.apply(start(1, makeClip("two", {0.0f, 1.0f}), {1, 1, 0.5f, true}));
  const std::vector<float> out = render(m, 8);
  const float expected[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << i;
}

// The ramp shows the position at each step: 100, then 101 after the pause, 500 after the seek,
// then 501. Update changes gains without moving it, hence 0.501 * 0.5 = 0.2505.
TEST(Mixer, PauseResumeSeekStopAndUpdate) {
  Mixer m;
  m.apply(start(7, rampClip(1000), {1, 1, 1, false}, 100.0 / 48000.0));
  EXPECT_NEAR(render(m, 1)[0], 0.1f, 1e-6f);
  m.apply(simple(MixerCommand::Type::Pause, 7));
  EXPECT_EQ(render(m, 4)[0], 0.0f);
  m.apply(simple(MixerCommand::Type::Resume, 7));
  EXPECT_NEAR(render(m, 1)[0], 0.101f, 1e-6f);  // carried on where it paused
  m.apply(simple(MixerCommand::Type::Seek, 7, 500.0 / 48000.0));
  EXPECT_NEAR(render(m, 1)[0], 0.5f, 1e-6f);
  MixerCommand update = simple(MixerCommand::Type::Update, 7);
  update.params = {0.5f, 0, 1, false};
  m.apply(update);
  const std::vector<float> out = render(m, 1);
  EXPECT_NEAR(out[0], 0.2505f, 1e-6f);
  EXPECT_EQ(out[1], 0.0f);
  m.apply(simple(MixerCommand::Type::Stop, 7));
  EXPECT_EQ(m.voiceCount(), 0u);
  m.apply(simple(MixerCommand::Type::Stop, 7));  // unknown voices are ignored
  m.apply(start(8, nullptr, {}));
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(MixerCommandQueue, DrainHandsOverInOrderAndEmpties) {
  MixerCommandQueue q;
  q.push(simple(MixerCommand::Type::Pause, 1));
  q.push(simple(MixerCommand::Type::Stop, 2));
  std::vector<MixerCommand> out;
  q.drain(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].voice, 1u);
  EXPECT_EQ(out[1].type, MixerCommand::Type::Stop);
  // out still holds two commands here, so drain must replace its contents and not append.
  q.drain(out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace zuvo
