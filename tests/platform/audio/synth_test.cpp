// Synthesis blocks and the example recipes.
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/synth_recipes.h"
#include "platform/core/log.h"

namespace zuvo {
namespace {

// Checks generated samples by measuring them: frequency from rising zero crossings, one per cycle,
// and loudness from absolute sample values. The crossing counter starts no earlier than index 1
// because it reads the sample before, and it stops at the end of the data. Tests fill in
// ToneParams, call synthTone or synthNotes, and compare counts over known stretches at 48000
// samples per second. The last test applies similar measurements to the finished recipe clips.
int risingZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  return n;
}

TEST(Synth, ToneFrequencyAndSweep) {
  ToneParams p;
  p.frequency = 1000;
  p.duration = 0.5f;
  // No attack, decay or release and full sustain, so the level stays flat and only the pitch is
  // under test.
  p.envelope = {0, 0, 1, 0};
  const std::vector<float> tone = synthTone(p);
  ASSERT_EQ(tone.size(), 24000u);
  EXPECT_NEAR(risingZeroCrossings(tone, 0, tone.size()), 500, 1);

  p.frequency = 200;
  // The frequency at time t is 200 * 4^t, which gives about 433 cycles in the second. A linear
  // sweep would give 500, well outside the tolerance.
  p.endFrequency = 800;
  p.duration = 1.0f;
  const std::vector<float> sweep = synthTone(p);
  // Exponential: cycles = (800 - 200) / ln 4 over the second.
  EXPECT_NEAR(risingZeroCrossings(sweep, 0, sweep.size()), 600.0 / std::log(4.0), 2);
  EXPECT_NEAR(risingZeroCrossings(sweep, 0, 4800), 20 * std::exp(0.0), 2);     // about 207 Hz
  EXPECT_NEAR(risingZeroCrossings(sweep, 43200, 48000), 0.1 * 200 * std::pow(4.0, 0.95), 2);  // about 746 Hz
}

TEST(Synth, EnvelopeShapesTheAmplitude) {
  ToneParams p;
  p.wave = Waveform::Square;  // |sample| is the envelope times the volume
  p.frequency = 100;
  p.duration = 1.0f;
  p.volume = 0.8f;
  // Attack 0.1 s, decay 0.2 s to level 0.5, release over the last 0.2 s. So 0.2 s is halfway down
  // the decay, at 0.75, and 0.9 s is halfway through the release, at 0.25.
  p.envelope = {0.1f, 0.2f, 0.5f, 0.2f};
  const std::vector<float> s = synthTone(p);
  struct Point {
    double t;
    float level;
  };
  const Point points[] = {{0.0, 0.0f}, {0.05, 0.5f}, {0.1, 1.0f}, {0.2, 0.75f}, {0.3, 0.5f}, {0.6, 0.5f}, {0.9, 0.25f}};
  for (const Point& pt : points) {
    // The cast may land one sample early, but the steepest slope is 1/4800 per sample, well inside
    // the 1e-3 tolerance.
    const std::size_t i = static_cast<std::size_t>(pt.t * kAudioSampleRate);
    EXPECT_NEAR(std::fabs(s[i]), 0.8f * pt.level, 1e-3f) << pt.t;
  }
  EXPECT_NEAR(std::fabs(s.back()), 0.0f, 1e-3f);
}

TEST(Synth, OverlongEnvelopeShrinksToFit) {
  ToneParams p;
  p.wave = Waveform::Square;
  p.frequency = 100;
  p.duration = 0.1f;
  p.volume = 1.0f;
  // Both times shrink by 0.1 / 0.4 to 0.025 + 0.025 of each 0.1, that is 0.05 s each: sample 2400
  // is the peak and sample 1200 is half way up.
  p.envelope = {0.2f, 0.0f, 1.0f, 0.2f};  // 0.4 s into 0.1 s: halves at 0.05 s
  const std::vector<float> s = synthTone(p);
  EXPECT_NEAR(std::fabs(s[2400]), 1.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(s[1200]), 0.5f, 1e-3f);
}

TEST(Synth, NoiseIsDeterministicPerSeed) {
  ToneParams p;
  p.wave = Waveform::Noise;
  p.frequency = 0;
  p.duration = 0.05f;
  const std::vector<float> a = synthTone(p), b = synthTone(p);
  EXPECT_EQ(a, b);
  p.seed = 2;
  EXPECT_NE(a, synthTone(p));
  float largest = 0;
  for (float v : a) largest = std::max(largest, std::fabs(v));
  EXPECT_LE(largest, 0.5f);
  EXPECT_GT(largest, 0.3f);
}

// Lengths add up without gaps: 24000 + 12000 + 24000 samples. The rest is pure silence despite
// having a pitch and a velocity. Note 69 is 440 Hz, so half a second holds 220 cycles; note 81 is
// an octave higher and holds 440.
TEST(Synth, NoteSequenceTimingRestsAndPitch) {
  ToneParams voice;
  voice.envelope = {0, 0, 1, 0};
  const std::vector<float> s =
      synthNotes({{69, 0.5f, 1, false}, {60, 0.25f, 1, true}, {81, 0.5f, 0.5f, false}}, voice);
  ASSERT_EQ(s.size(), 60000u);
  EXPECT_NEAR(risingZeroCrossings(s, 0, 24000), 220, 1);
  for (std::size_t i = 24000; i < 36000; ++i) ASSERT_EQ(s[i], 0.0f);
  EXPECT_NEAR(risingZeroCrossings(s, 36000, 60000), 440, 1);
  // This gathers the peak of the last note, whose velocity of 0.5 halves its amplitude.
  float quietest = 0;
  for (std::size_t i = 36000; i < 60000; ++i) quietest = std::max(quietest, std::fabs(s[i]));
  EXPECT_NEAR(quietest, 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(midiToFrequency(57), 220.0f);
}

TEST(Synth, BadParametersGiveSilenceWithAWarning) {
  int warnings = 0;
  log::setStderr(false);
  log::setCaptureSink([&](log::Level l, std::string_view, std::string_view) { warnings += l >= log::Level::Warning; });
  ToneParams p;
  p.duration = 0;
  EXPECT_TRUE(synthTone(p).empty());
  p.duration = 1;
  p.frequency = std::nanf("");
  EXPECT_TRUE(synthTone(p).empty());
  EXPECT_EQ(synthNotes({{69, -1.0f}}, ToneParams{}).size(), 0u);
  // The sink refers to the local counter, so it must be removed before the test returns.
  log::setCaptureSink({});
  log::setStderr(true);
  EXPECT_EQ(warnings, 3);
}

TEST(SynthRecipes, ExamplesAreAudibleBoundedAndLoopsAreSeamless) {
  struct Case {
    AudioClipPtr clip;
    double seconds;
    bool loops;
  };
  const Case cases[] = {
      {synth_recipes::engineHumLoop(), 1.0, true},
      {synth_recipes::sirenLoop(), 2.0, true},
      {synth_recipes::click(), 0.03, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip->name());
    EXPECT_NEAR(c.clip->lengthSeconds(), c.seconds, 1e-4);
    float peak = 0, step = 0;
    const std::vector<float>& s = c.clip->samples();
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::fabs(s[i]));
      // The largest jump between neighbouring samples becomes the yardstick for the loop seam,
      // where the last sample is followed by the first.
      if (i > 0) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);
    // Across the loop seam the jump is no bigger than inside the clip.
    if (c.loops) {
      EXPECT_LE(std::fabs(s.front() - s.back()), step * 1.01f);
    }
  }
  // A second call must produce identical samples, so the recipe cannot depend on state left by the
  // first.
  EXPECT_EQ(synth_recipes::sirenLoop()->samples(), cases[1].clip->samples());
}

}  // namespace
}  // namespace zuvo
