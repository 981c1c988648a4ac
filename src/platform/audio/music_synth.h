#pragma once
// Loops of music made from a short description: a chord progression in a
// key and mode, a bass line, the chords, a lead melody and drums, each from
// the synth's oscillators, noise and envelopes. The melody is composed from
// the description's seed (chord tones on the strong beats, steps of the
// scale between, a phrase that repeats with a changed ending and an answer),
// so the same description always gives the same samples.
//
// The loop is whole bars long, at least `minSeconds`, and seamless (what
// rings past the end is folded onto the start). Cost: roughly 0.1 to 0.3 s of
// one core for 30 s of music: render it off the main thread.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace zuvo {

enum class Mode { Major, Minor, Dorian, Mixolydian, Phrygian, HarmonicMinor };
enum class BassStyle { Roots, Octaves, Walking, Syncopated, Pedal };
enum class ChordStyle { Pad, Stabs, Arpeggio, Strum };
enum class DrumStyle { FourOnTheFloor, Backbeat, Breakbeat, HalfTime, Shuffle, March };

struct SongSpec {
  std::string title;
  float bpm = 120;
  int tonic = 45;                   // MIDI note of the key's root in the bass register (45 = A2)
  Mode mode = Mode::Minor;
  std::vector<int> progression{0, 5, 3, 4};  // scale degree of each bar's chord (0 = tonic)
  Waveform bassWave = Waveform::Saw;
  float bassCutoff = 600;           // Hz, low-pass on the bass
  BassStyle bass = BassStyle::Roots;
  Waveform chordWave = Waveform::Triangle;
  ChordStyle chords = ChordStyle::Pad;
  Waveform leadWave = Waveform::Square;
  float leadDuty = 0.5f;
  float leadVibrato = 0;            // Hz of vibrato depth at 5.5 Hz
  int leadOctave = 2;               // lead register above the tonic, in octaves
  float leadEcho = 0.25f;           // echo feedback (0 for none)
  DrumStyle drums = DrumStyle::Backbeat;
  float kickPitch = 55;             // Hz the kick falls to
  float swing = 0;                  // 0..0.5: how late the off sixteenths come
  std::uint32_t seed = 1;
  float minSeconds = 30;
};

// Seconds the loop of `spec` lasts (whole repeats of its progression).
double songLoopSeconds(const SongSpec& spec);
// The loop's samples.
std::vector<float> renderSong(const SongSpec& spec);

}  // namespace zuvo
