/*
 * Turns a SongSpec into one seamless loop of samples. renderSong() fixes the length in whole
 * passes of the progression, then renders drums, bass, chords and lead each into a cleared buffer
 * and mixes them. The parts share one Timeline, so their swing and rounding agree; bass and chords
 * walk the progression bar by bar, while the lead plays Event lists from composeCycle(). Sound
 * past the end is folded onto the start before the final levelling. Melody and drum noise are
 * seeded from spec.seed, so changing the order of dice rolls changes the tune.
 */
#include "platform/audio/music_synth.h"

#include <algorithm>
#include <cmath>

namespace zuvo {
namespace {

constexpr int kStepsPerBar = 16;  // sixteenth notes in 4/4

// Semitones above the root for each of the seven degrees. The mode's enum value is the row index,
// so the rows must stay in the order of Mode.
const std::array<int, 7>& scaleOf(Mode mode) {
  static const std::array<std::array<int, 7>, 6> scales{{
      {0, 2, 4, 5, 7, 9, 11},  // major
      {0, 2, 3, 5, 7, 8, 10},  // natural minor
      {0, 2, 3, 5, 7, 9, 10},  // dorian
      {0, 2, 4, 5, 7, 9, 10},  // mixolydian
      {0, 1, 3, 5, 7, 8, 10},  // phrygian
      {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
  }};
  return scales[static_cast<std::size_t>(mode)];
}

// Rounds down where C++ division rounds toward zero: floorDiv(-3, 7) is -1, not 0. degreeNote()
// needs this to keep its scale index within 0..6.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// MIDI note of scale degree `degree` above `root` (degrees may be negative).
float degreeNote(const SongSpec& spec, int root, int degree) {
  // Degree -3 gives octave -1 and index 4; in minor that is root - 12 + 7, five semitones below
  // the root.
  const int octave = floorDiv(degree, 7);
  const int index = degree - 7 * octave;
  return static_cast<float>(root + 12 * octave + scaleOf(spec.mode)[static_cast<std::size_t>(index)]);
}

// Small deterministic choices for the composer.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : noise_(seed * 2654435761u + 1) {}
  float unit() { return noise_.next() * 0.5f + 0.5f; }  // 0..1
  // The min keeps a unit() of exactly 1 from returning n, which would index past the callers'
  // tables.
  int below(int n) { return std::min(n - 1, static_cast<int>(unit() * static_cast<float>(n))); }

 private:
  NoiseGenerator noise_;
};

struct Event {
  int step;    // sixteenths from the start of the cycle
  int length;  // sixteenths
  int degree;  // scale degree above the lead's root
};

// One pass of the progression's melody. Strong beats take a chord tone near
// the previous note; other notes step through the scale.
std::vector<Event> composeCycle(const SongSpec& spec, Dice& dice, int shift, bool endOnTonic) {
  // Repeated entries are weights: an eighth note (2) comes up three times in eight, a quarter (4)
  // twice.
  static const int lengths[] = {2, 2, 2, 4, 4, 1, 3, 6};
  std::vector<Event> out;
  const int bars = static_cast<int>(spec.progression.size());
  const int total = bars * kStepsPerBar;
  int previous = 2 + shift;
  for (int step = 0; step < total;) {
    int length = lengths[dice.below(8)];
    // A single sixteenth survives only on an odd step, where it brings the melody back to an even
    // one.
    if (length == 1 && step % 2 == 0) length = 2;  // sixteenths come in pairs on the off beat
    length = std::min(length, total - step);
    const int bar = step / kStepsPerBar;
    const int chordRoot = spec.progression[static_cast<std::size_t>(bar)];
    // True for a note that ends on a two-bar boundary, such as step 28 with length 4. Such a note
    // is never turned into a rest, nor is one that opens a bar.
    const bool phraseEnd = (step + length) % (2 * kStepsPerBar) == 0;
    // The roll comes first in the condition, so it is used up for every note; testing it later
    // would shift all the choices that follow.
    if (dice.unit() < 0.14f && !phraseEnd && step % kStepsPerBar != 0) {
      step += length;  // a breath
      continue;
    }
    int degree;
    if (step % 4 == 0) {
      // The chord tone (root, third, fifth, in any octave) closest to a small move.
      const int target = previous + dice.below(5) - 2;
      degree = target;
      // Candidates rise in pitch and only a strictly smaller distance replaces the best, so a tie
      // goes to the lower tone: with chord root 0 and target 3, degree 2 wins over 4.
      int best = 99;
      for (int octave = -2; octave <= 3; ++octave) {
        for (int tone : {0, 2, 4}) {
          const int candidate = chordRoot + tone + 7 * octave;
          if (std::abs(candidate - target) < best) {
            best = std::abs(candidate - target);
            degree = candidate;
          }
        }
      }
    } else {
      static const int moves[] = {-2, -1, -1, 1, 1, 2, 0, 3};
      degree = previous + moves[dice.below(8)];
    }
    // Keeps the tune within thirteen degrees, moved up by shift for the answering phrase. The
    // limit can pull a strong beat off its chord tone.
    degree = std::clamp(degree, -3 + shift, 9 + shift);
    const bool last = step + length >= total;
    // Degrees 0 and 7 are both the tonic, an octave apart; the split at 3 picks the nearer one.
    if (last && endOnTonic) degree = degree > 3 ? 7 : 0;
    out.push_back({step, length, degree});
    previous = degree;
    step += length;
  }
  return out;
}

struct Pattern {
  const char* kick;
  const char* snare;
  const char* hat;
};

// Character n stands for sixteenth n of the bar: 'x' is a hit, 'o' in the hat row an open hat. An
// 'x' at 4 and 12 thus falls on the second and fourth beats.
Pattern patternOf(DrumStyle style) {
  switch (style) {
    case DrumStyle::FourOnTheFloor: return {"x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.x."};
    case DrumStyle::Backbeat: return {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."};
    case DrumStyle::Breakbeat: return {"x.........x..x..", "....x..x.x..x...", "x.xxx.x.x.xxx.x."};
    case DrumStyle::HalfTime: return {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x."};
    case DrumStyle::Shuffle: return {"x.....x.x.......", "....x.......x...", "x.xx.xx.xx.xx.x."};
    case DrumStyle::March: return {"x.......x.......", "..x.x.xx..x.x.xx", "x...x...x...x..."};
  }
  return {"x.......", "....x...", "x.x.x.x."};
}

struct Kit {
  std::vector<float> kick, snare, hat, openHat;
};

// Filtered noise that dies away: snares and cymbals.
std::vector<float> noiseHit(float duration, float volume, std::uint32_t seed, float highPassHz, int passes, float decay) {
  std::vector<float> s = synthTone(makeTone(Waveform::Noise, 0, duration, volume, {0.001f, 0, 1, 0.02f}, 0, seed));
  for (int i = 0; i < passes; ++i) highPass(s, highPassHz);
  exponentialDecay(s, decay);
  return s;
}

Kit makeKit(const SongSpec& spec) {
  Kit kit;
  kit.kick = synthTone(makeTone(Waveform::Sine, spec.kickPitch * 3.0f, 0.32f, 1.0f, {0.001f, 0, 1, 0.05f}, spec.kickPitch));
  exponentialDecay(kit.kick, 0.09f);
  kit.snare = noiseHit(0.2f, 0.7f, spec.seed + 101, 900, 1, 0.06f);
  // The pitched body is mixed in after the noise has been decayed, so its own envelope alone
  // shapes it.
  mixInto(kit.snare, synthTone(makeTone(Waveform::Triangle, 200, 0.12f, 0.6f, {0.001f, 0.1f, 0, 0.01f}, 160)), 0);
  kit.hat = noiseHit(0.05f, 0.7f, spec.seed + 202, 7000, 2, 0.012f);
  kit.openHat = noiseHit(0.22f, 0.7f, spec.seed + 303, 6000, 2, 0.07f);
  return kit;
}

// The song's clock: sixteenth steps to samples, with swing on the off steps.
class Timeline {
 public:
  // Samples per sixteenth: at 120 bpm this is 0.125 s, or 6000 samples at 48 kHz.
  explicit Timeline(const SongSpec& spec) : step_(60.0 / spec.bpm / 4.0 * kAudioSampleRate), swing_(spec.swing) {}
  std::size_t at(int step) const {
    // With swing 0.5 at 120 bpm, step 3 starts at 18000 + 3000 samples. Positions are computed
    // from the absolute step, so rounding errors don't add up over the song.
    const double late = (step % 2 != 0) ? swing_ * step_ : 0.0;
    return static_cast<std::size_t>(std::lround(step * step_ + late));
  }
  float seconds(double steps) const { return static_cast<float>(steps * step_ / kAudioSampleRate); }

 private:
  double step_;
  double swing_;
};

// Needs a non-empty progression and a positive bpm, which the callers check. Four bars at 120 bpm
// last 8 s, so 30 s takes ceil(3.75) = 4 passes; the 1e-9 stops float error from adding a pass to
// an exact fit.
int cyclesOf(const SongSpec& spec) {
  const double cycleSeconds = static_cast<double>(spec.progression.size()) * 4.0 * 60.0 / spec.bpm;
  return std::max(2, static_cast<int>(std::ceil(spec.minSeconds / cycleSeconds - 1e-9)));
}

// Overrides the frequency and duration of the template voice, so the 440 and 1 given to makeTone()
// by the renderers are only placeholders.
void addNote(std::vector<float>& track, const ToneParams& voice, std::size_t at, float midi, float seconds, float level) {
  ToneParams p = voice;
  p.frequency = midiToFrequency(midi);
  p.duration = seconds;
  p.volume = voice.volume * level;
  mixInto(track, synthTone(p), at);
}

void renderBass(const SongSpec& spec, const Timeline& time, int cycles, std::vector<float>& out) {
  ToneParams voice = makeTone(spec.bassWave, 440, 1, 0.5f, {0.004f, 0.08f, 0.7f, 0.04f});
  voice.duty = 0.35f;
  const int bars = static_cast<int>(spec.progression.size());
  for (int bar = 0; bar < bars * cycles; ++bar) {
    const int chord = spec.progression[static_cast<std::size_t>(bar % bars)];
    const int nextChord = spec.progression[static_cast<std::size_t>((bar + 1) % bars)];
    const int base = bar * kStepsPerBar;
    // Steps count from the bar's start. Sounding for 92% of the length leaves a short gap before
    // the next note.
    auto note = [&](int step, int length, int degree, int octave = 0, float level = 1.0f) {
      addNote(out, voice, time.at(base + step), degreeNote(spec, spec.tonic, degree) + 12.0f * static_cast<float>(octave),
              time.seconds(length * 0.92), level);
    };
    switch (spec.bass) {
      case BassStyle::Roots:
        note(0, 6, chord);
        note(6, 2, chord, 0, 0.7f);
        // The chord's fifth, dropped an octave: chord 0 gives degree -3.
        note(8, 8, chord + 4 - 7);
        break;
      case BassStyle::Octaves:
        for (int s = 0; s < kStepsPerBar; s += 2) note(s, 2, chord, (s / 2) % 2, s % 4 == 0 ? 1.0f : 0.8f);
        break;
      case BassStyle::Walking: {
        note(0, 4, chord);
        note(4, 4, chord + 2);
        note(8, 4, chord + 4);
        // Approaches from one degree below when the next root is higher, otherwise from one above:
        // 0 to 5 passes through 4. The last bar wraps to the first chord, so the line also leads
        // across the loop point.
        note(12, 4, nextChord + (nextChord > chord ? -1 : 1));  // leads into the next bar's root
        break;
      }
      case BassStyle::Syncopated:
        note(0, 3, chord);
        note(3, 3, chord, 0, 0.8f);
        note(6, 2, chord + 4, 0, 0.8f);
        note(10, 2, chord, 1, 0.7f);
        note(12, 2, chord);
        note(14, 2, chord + 4 - 7, 0, 0.8f);
        break;
      case BassStyle::Pedal:
        // Holds the tonic under the changing chords until the last beat, which moves to the
        // chord's root.
        for (int s = 0; s < kStepsPerBar; s += 2) note(s, 2, s < 12 ? 0 : chord, 0, s % 4 == 0 ? 1.0f : 0.75f);
        break;
    }
  }
  lowPass(out, spec.bassCutoff);
}

void renderChords(const SongSpec& spec, const Timeline& time, int cycles, std::vector<float>& out) {
  const int root = spec.tonic + 12;
  const int bars = static_cast<int>(spec.progression.size());
  const bool pad = spec.chords == ChordStyle::Pad;
  ToneParams voice = makeTone(spec.chordWave, 440, 1, 0.18f, pad ? Envelope{0.12f, 0.3f, 0.7f, 0.35f} : Envelope{0.004f, 0.06f, 0.5f, 0.05f});
  voice.lfoRate = pad ? 4.0f : 0;
  voice.lfoDepth = pad ? 0.8f : 0;
  for (int bar = 0; bar < bars * cycles; ++bar) {
    const int chord = spec.progression[static_cast<std::size_t>(bar % bars)];
    const int base = bar * kStepsPerBar;
    // Root, third, fifth and the root an octave up. strike() uses the first three; the arpeggio
    // cycles through all four.
    const int tones[] = {chord, chord + 2, chord + 4, chord + 7};
    auto strike = [&](int step, int length, float level, double spread) {
      for (int i = 0; i < 3; ++i)
        addNote(out, voice, time.at(base + step) + static_cast<std::size_t>(i * spread * kAudioSampleRate),
                degreeNote(spec, root, tones[i]), time.seconds(length), level);
    };
    switch (spec.chords) {
      // Two sixteenths longer than the bar, so each chord overlaps the slow attack of the next;
      // the last one rings into the loop's start.
      case ChordStyle::Pad: strike(0, kStepsPerBar + 2, 1.0f, 0); break;
      case ChordStyle::Stabs:
        for (int s : {2, 6, 10, 14}) strike(s, 1, 1.0f, 0);
        break;
      case ChordStyle::Arpeggio:
        for (int s = 0; s < kStepsPerBar; ++s)
          addNote(out, voice, time.at(base + s), degreeNote(spec, root, tones[s % 4]), time.seconds(1.5), s % 4 == 0 ? 1.2f : 0.9f);
        break;
      case ChordStyle::Strum:
        // Tones enter 15 ms apart, lowest first, about 720 samples each at 48 kHz.
        strike(0, 7, 1.0f, 0.015);
        strike(8, 7, 0.85f, 0.015);
        break;
    }
  }
  lowPass(out, 3500);
}

void renderLead(const SongSpec& spec, const Timeline& time, int cycles, std::vector<float>& out) {
  // One Dice feeds all three passes in turn, so the same arguments give a different melody for the
  // ending. Reordering these calls would change the song.
  Dice dice(spec.seed);
  const std::vector<Event> a = composeCycle(spec, dice, 0, true);
  const std::vector<Event> ending = composeCycle(spec, dice, 0, true);
  const std::vector<Event> b = composeCycle(spec, dice, 2, true);
  // A, A with another ending, the answer B, A again.
  const int half = static_cast<int>(spec.progression.size()) * kStepsPerBar / 2;
  // Events are split by where they start, so a note of the first half may still sound over the new
  // ending.
  std::vector<Event> aPrime;
  for (const Event& e : a) if (e.step < half) aPrime.push_back(e);
  for (const Event& e : ending) if (e.step >= half) aPrime.push_back(e);
  const std::vector<Event>* order[] = {&a, &aPrime, &b, &a};

  ToneParams voice = makeTone(spec.leadWave, 440, 1, 0.3f, {0.006f, 0.1f, 0.65f, 0.06f});
  voice.duty = spec.leadDuty;
  voice.lfoRate = spec.leadVibrato > 0 ? 5.5f : 0;
  voice.lfoDepth = spec.leadVibrato;
  const int root = spec.tonic + 12 * spec.leadOctave;
  const int cycleSteps = static_cast<int>(spec.progression.size()) * kStepsPerBar;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    // With only two cycles the song is A and its variant; beyond four the order starts again.
    for (const Event& e : *order[cycle % 4])
      addNote(out, voice, time.at(cycle * cycleSteps + e.step), degreeNote(spec, root, e.degree),
              time.seconds(e.length * 0.85), 1.0f);
  }
  lowPass(out, 6000);
  // Repeats come three sixteenths apart, 0.375 s at 120 bpm.
  if (spec.leadEcho > 0) echo(out, time.seconds(3), spec.leadEcho);
}

void renderDrums(const SongSpec& spec, const Timeline& time, int cycles, std::vector<float>& out) {
  const Kit kit = makeKit(spec);
  const Pattern pattern = patternOf(spec.drums);
  const int bars = static_cast<int>(spec.progression.size());
  for (int bar = 0; bar < bars * cycles; ++bar) {
    const int base = bar * kStepsPerBar;
    // With four bars this is bar 7, 15 and so on. The fill plays the snare on the last four
    // sixteenths, rising from 0.45 to 0.6.
    const bool fill = bar % (bars * 2) == bars * 2 - 1;  // the end of every second pass
    for (int s = 0; s < kStepsPerBar; ++s) {
      const std::size_t at = time.at(base + s);
      if (pattern.kick[s] == 'x') mixInto(out, kit.kick, at, 0.9f);
      const bool snare = pattern.snare[s] == 'x' || (fill && s >= 12);
      if (snare) mixInto(out, kit.snare, at, fill && s >= 12 ? 0.45f + 0.05f * static_cast<float>(s - 12) : 0.6f);
      if (pattern.hat[s] == 'x') mixInto(out, kit.hat, at, s % 4 == 0 ? 0.35f : 0.25f);
      if (pattern.hat[s] == 'o') mixInto(out, kit.openHat, at, 0.3f);
    }
  }
}

}  // namespace

double songLoopSeconds(const SongSpec& spec) {
  if (spec.progression.empty() || !(spec.bpm > 0)) return 0;
  return cyclesOf(spec) * static_cast<double>(spec.progression.size()) * 4.0 * 60.0 / spec.bpm;
}

std::vector<float> renderSong(const SongSpec& spec) {
  // Written as a negated range so that a NaN tempo is refused too. The range is narrower than in
  // songLoopSeconds(), which can report a length for a tempo that yields no samples here.
  if (spec.progression.empty() || !(spec.bpm >= 30 && spec.bpm <= 300)) return {};
  const int cycles = cyclesOf(spec);
  const Timeline time(spec);
  const auto length = static_cast<std::size_t>(std::lround(songLoopSeconds(spec) * kAudioSampleRate));

  std::vector<float> mix(length, 0.0f), part;
  auto add = [&](void (*render)(const SongSpec&, const Timeline&, int, std::vector<float>&), float gain) {
    // Resets both content and size, since the previous part may have grown past the loop's end.
    part.assign(length, 0.0f);
    render(spec, time, cycles, part);
    mixInto(mix, part, 0, gain);
  };
  add(renderDrums, 0.55f);
  add(renderBass, 0.6f);
  add(renderChords, 0.5f);
  add(renderLead, 0.65f);  // the tune sits on top

  // What rang past the loop point comes back in at its start.
  std::vector<float> tail(mix.begin() + static_cast<std::ptrdiff_t>(length), mix.end());
  // The tail has to be copied out before this cut discards it.
  mix.resize(length);
  foldTail(mix, tail);
  // Folding adds to the start and can raise the peak, so levelling comes after it. Bringing the
  // peak to 1 first gives the soft clip the same drive for every song; the second pass sets the
  // final peak.
  normalize(mix, 1.0f);
  softClip(mix, 1.3f);
  normalize(mix, 0.8f);
  return mix;
}

}  // namespace zuvo
