// The game's synthesised sound: every music track is a long, full, seamless
// loop of its own, and every effect has the sound it is named for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

#include "platform/audio/music_tracks.h"
#include "platform/audio/synth.h"
#include "platform/audio/synth_recipes.h"

namespace zuvo::test {
namespace {

// Strength of frequency `hz` in samples [from, to) seconds (Goertzel), per sample.
double strength(const std::vector<float>& s, double hz, double from, double to) {
  // Both times are cut down to whole sample indexes. Only the end is held to the sound's length,
  // so the window must begin inside the sound and hold at least one sample, since the result is
  // divided by b - a.
  const auto a = static_cast<std::size_t>(from * kAudioSampleRate);
  const auto b = std::min(s.size(), static_cast<std::size_t>(to * kAudioSampleRate));
  // The filter's one coefficient. The recurrence below resonates at `hz`, so s1 and s2 grow with
  // whatever part of the signal has that frequency.
  const double k = 2 * std::cos(2 * std::numbers::pi * hz / kAudioSampleRate);
  double s1 = 0, s2 = 0;
  for (std::size_t i = a; i < b; ++i) {
    const double s0 = s[i] + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The last two states give the magnitude without any complex arithmetic. Rounding can push the
  // sum just below zero, hence the max before the root. Dividing by the sample count makes windows
  // of different length comparable: a steady sine of amplitude 0.5 at `hz` gives about 0.25.
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / static_cast<double>(b - a);
}

// Works on sample indexes, not seconds, and `to` must not pass the end. An empty range gives 0
// because the divisor is held to at least 1.
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

// Takes its own copy because the filters change the samples in place. A cutoff of 0 skips that
// filter, so (s, 160, 0) measures what is left below about 160 Hz and (s, 0, 7000) what is left
// above 7000 Hz.
double bandRms(std::vector<float> s, float lowPassHz, float highPassHz) {
  if (lowPassHz > 0) lowPass(s, lowPassHz);
  if (highPassHz > 0) highPass(s, highPassHz);
  return rms(s, 0, s.size());
}

// The jump at the loop point is no bigger than the biggest step inside the loop.
void expectSeamless(const std::vector<float>& s, const std::string& what) {
  // With a largest inner step of 0.2, a loop going from -0.05 back to 0.1 jumps 0.15 and passes. A
  // jump above 0.2 would be heard as a click on each repeat.
  float largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), largest) << what;
}

TEST(SynthesisedMusic, EveryTrackIsALongFullSeamlessLoopOfItsOwn) {
  std::set<std::tuple<float, int, int>> tempoAndKey;
  std::set<std::string> names;
  for (int i = 0; i < music_tracks::count(); ++i) {
    const std::string name = music_tracks::clipName(i);
    const SongSpec& spec = music_tracks::spec(i);
    // The tonic is taken modulo 12, so the same key an octave apart counts as the same key.
    tempoAndKey.insert({spec.bpm, spec.tonic % 12, static_cast<int>(spec.mode)});
    names.insert(name);
    const AudioClipPtr clip = music_tracks::render(i);
    // Fatal, because the lines after it read through the clip.
    ASSERT_TRUE(clip) << name;
    const std::vector<float>& s = clip->samples();
    EXPECT_GE(clip->lengthSeconds(), 30.0) << name;
    EXPECT_NEAR(clip->lengthSeconds(), songLoopSeconds(spec), 1e-3) << name;
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && std::fabs(v) <= 0.801f; })) << name;
    // Never a silent stretch: every two seconds carry sound.
    for (std::size_t at = 0; at + 2 * kAudioSampleRate <= s.size(); at += 2 * kAudioSampleRate)
      EXPECT_GT(rms(s, at, at + 2 * kAudioSampleRate), 0.03) << name << " at " << at / kAudioSampleRate << " s";
    // A bass register and cymbals both there, not just the middle.
    EXPECT_GT(bandRms(s, 160, 0), 0.02) << name << ": bass";
    EXPECT_GT(bandRms(s, 0, 7000), 0.004) << name << ": hats";
    expectSeamless(s, name);
  }
  // A set drops duplicates, so a repeated clip name would leave fewer than 17 entries for 17
  // tracks.
  EXPECT_EQ(names.size(), 17u);
  EXPECT_TRUE(names.contains("music_menu") && names.contains("music_15"));
  EXPECT_EQ(tempoAndKey.size(), 17u);  // no two share tempo, key and mode
  // Valid indexes are 0 to 16. One step past either end gives an empty name, and rendering past
  // the end gives a null clip.
  EXPECT_EQ(music_tracks::clipName(17), "");
  EXPECT_EQ(music_tracks::clipName(-1), "");
  EXPECT_FALSE(music_tracks::render(17));
}

TEST(SynthesisedMusic, TheSameDescriptionGivesTheSameSamplesAndTheSeedChangesTheTune) {
  // This is a copy, so the changes to length, seed and progression below leave the shared track
  // description as it was.
  SongSpec spec = music_tracks::spec(3);
  spec.minSeconds = 8;
  const std::vector<float> once = renderSong(spec), again = renderSong(spec);
  // Exact equality on purpose: a render may not depend on the one before it or on any other
  // changing state.
  EXPECT_EQ(once, again);
  spec.seed += 1;
  EXPECT_NE(renderSong(spec), once);
  // A song without chords has nothing to play and must come back empty.
  spec.progression.clear();
  EXPECT_TRUE(renderSong(spec).empty());
}

std::vector<float> effect(const std::string& name) {
  for (const synth_recipes::NamedRecipe& r : synth_recipes::gameEffects())
    if (name == r.name) return r.make()->samples();
  // A missing name fails the test but does not stop it, and the caller goes on with an empty
  // sound. The fatal macros cannot be used here because they need a function that returns void.
  ADD_FAILURE() << "no effect " << name;
  return {};
}

double seconds(const std::vector<float>& s) { return static_cast<double>(s.size()) / kAudioSampleRate; }

TEST(SynthesisedEffects, EachIsShortEnoughAndClean) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"menu_short", 0.02, 0.06},     {"menu_long", 0.1, 0.3},        {"zuvocalypse", 2.0, 3.5},
                        {"paint", 0.5, 1.2},            {"submit_purchase", 0.25, 0.6}, {"cancel_purchase", 0.2, 0.5},
                        {"cash_money", 0.4, 1.0},       {"credit_bell", 1.0, 2.5},      {"race_checkpoint", 0.3, 0.8},
                        {"explosion", 1.5, 3.0},        {"car_alarm", 2.0, 3.0},        {"ambience_city", 3.0, 6.0},
                        {"thunder", 2.5, 4.5},          {"ambience_rain", 3.0, 6.0},    {"laser", 0.2, 0.6}};
  // Together with the lookup by name this ties the table to the recipes: a new effect fails here
  // until it gets a row with its length limits.
  EXPECT_EQ(synth_recipes::gameEffects().size(), std::size(cases));
  for (const Case& c : cases) {
    const std::vector<float> s = effect(c.name);
    EXPECT_GE(seconds(s), c.minSeconds) << c.name;
    EXPECT_LE(seconds(s), c.maxSeconds) << c.name;
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && std::fabs(v) <= 1.0f; })) << c.name;
    EXPECT_GT(rms(s, 0, s.size()), 0.01) << c.name;
  }
}

TEST(SynthesisedEffects, BellsAndChimesRingAtTheirPitches) {
  const std::vector<float> bell = effect("credit_bell");
  // 700 Hz is a control that the bell should hardly contain, so plain loudness or noise cannot
  // pass for pitch.
  EXPECT_GT(strength(bell, 880, 0, 0.5), 5 * strength(bell, 700, 0, 0.5));
  EXPECT_GT(strength(bell, 880, 0, 0.2), 3 * strength(bell, 880, 1.0, 1.2));  // it rings out

  const std::vector<float> chime = effect("race_checkpoint");
  // The two windows leave out 0.09 to 0.12 s, where the notes change over. Each note must dominate
  // its own window, which also fixes their order.
  EXPECT_GT(strength(chime, 1318.5, 0, 0.09), 3 * strength(chime, 1975.5, 0, 0.09));    // E first
  EXPECT_GT(strength(chime, 1975.5, 0.12, 0.3), 3 * strength(chime, 1318.5, 0.12, 0.3));  // then B

  const std::vector<float> till = effect("cash_money");
  EXPECT_GT(strength(till, 2093, 0.08, 0.3), 4 * strength(till, 2093, 0, 0.06));  // the clunk, then the ching
}

TEST(SynthesisedEffects, TheAlarmWarblesAndTheExplosionBooms) {
  const std::vector<float> alarm = effect("car_alarm");
  // The tones swap every 0.1 s. Each window stays 0.01 s clear of the swaps, and its 0.08 s hold
  // about 80 cycles of 1000 Hz and 112 of 1400 Hz, so one tone hardly leaks into the other's
  // reading.
  EXPECT_GT(strength(alarm, 1000, 0.01, 0.09), 4 * strength(alarm, 1400, 0.01, 0.09));
  EXPECT_GT(strength(alarm, 1400, 0.11, 0.19), 4 * strength(alarm, 1000, 0.11, 0.19));
  expectSeamless(alarm, "car_alarm");

  const std::vector<float> boom = effect("explosion");
  EXPECT_GT(bandRms(boom, 200, 0), 2 * bandRms(boom, 0, 3000));
  // This is 0.3 s of samples, not half the sound. The explosion's lower limit of 1.5 s keeps the
  // first and last stretches apart.
  const std::size_t half = static_cast<std::size_t>(0.3 * kAudioSampleRate);
  EXPECT_GT(rms(boom, 0, half), 3 * rms(boom, boom.size() - half, boom.size()));  // dies away

  const std::vector<float> sting = effect("zuvocalypse");
  EXPECT_GT(bandRms(sting, 300, 0), bandRms(sting, 0, 2000));
}

TEST(SynthesisedEffects, ClicksHissAndPurchaseTones) {
  const std::vector<float> longClick = effect("menu_long");
  EXPECT_GT(strength(longClick, 880, 0.01, 0.07), 3 * strength(longClick, 1320, 0.01, 0.07));
  EXPECT_GT(strength(longClick, 1320, 0.09, 0.17), 3 * strength(longClick, 880, 0.09, 0.17));

  std::vector<float> spray = effect("paint");
  // Drops the first 0.3 s, so only the later part of the spray is judged. The 0.5 s minimum for
  // this effect leaves at least 0.2 s to measure.
  spray.erase(spray.begin(), spray.begin() + static_cast<std::ptrdiff_t>(0.3 * kAudioSampleRate));
  EXPECT_GT(bandRms(spray, 0, 4000), 3 * bandRms(spray, 500, 0));  // a hiss, not a rumble

  const std::vector<float> yes = effect("submit_purchase"), no = effect("cancel_purchase");
  // Only the end of each purchase tone is compared, so the two notes may overlap earlier on. If
  // the sound stops before 0.35 s, the window shrinks to fit.
  EXPECT_GT(strength(yes, 1046.5, 0.2, 0.35), strength(yes, 523.25, 0.2, 0.35));  // ends on the high C
  EXPECT_GT(strength(no, 261.6, 0.14, 0.25), strength(no, 392, 0.14, 0.25));      // ends low

  expectSeamless(effect("ambience_city"), "ambience_city");
}

}  // namespace
}  // namespace zuvo::test
