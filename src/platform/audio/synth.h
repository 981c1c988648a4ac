#pragma once
// Building blocks for synthesised clips: oscillators with sweeps and an LFO,
// noise, an ADSR envelope, note sequences and simple filters. Everything is
// deterministic (noise comes from a seeded generator of our own) and renders
// mono floats at kAudioSampleRate. Cost: a few flops per sample; a one-second
// clip is 48 000 samples, rendered once at start-up.
#include <cstdint>
#include <vector>

namespace zuvo {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Times in seconds; sustain is a level 0..1. When attack + decay + release
// exceed the sound's length they are shrunk in proportion.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.01f;
};

struct ToneParams {
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;     // Hz at the start (Noise: sample-and-hold rate; <= 0 white)
  float endFrequency = 0.0f;    // Hz at the end, exponential sweep; <= 0 keeps `frequency`
  float duration = 0.2f;        // seconds
  float volume = 0.5f;          // peak amplitude
  float duty = 0.5f;            // Square: fraction of the cycle that is high
  float lfoRate = 0.0f;         // Hz of a sine wobble on the frequency
  float lfoDepth = 0.0f;        // Hz of that wobble
  Envelope envelope;
  std::uint32_t seed = 1;       // noise stream
};

// One sound from the parameters.
std::vector<float> synthTone(const ToneParams& params);
// Parameters from the fields most sounds set (the others keep their defaults).
ToneParams makeTone(Waveform wave, float frequency, float duration, float volume, Envelope envelope,
                    float endFrequency = 0, std::uint32_t seed = 1);

// A note of a sequence: MIDI note number (69 = A 440 Hz), seconds, level.
struct Note {
  float midi = 69.0f;
  float duration = 0.25f;
  float volume = 1.0f;
  bool rest = false;
};

// Plays the notes one after another with `voice` (its frequency and duration
// are replaced per note; its volume is scaled by the note's).
std::vector<float> synthNotes(const std::vector<Note>& notes, const ToneParams& voice);

float midiToFrequency(float midi);

// Adds `source` × gain into `target` starting at sample `offset`, growing it.
void mixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t offset, float gain = 1.0f);
// One-pole low-pass at `cutoffHz` (softens noise and buzz).
void lowPass(std::vector<float>& samples, float cutoffHz);
// One-pole high-pass at `cutoffHz` (thins noise into hiss).
void highPass(std::vector<float>& samples, float cutoffHz);
// Multiplies by exp(-t / seconds): the ring-out of struck things (bells, drums).
void exponentialDecay(std::vector<float>& samples, float seconds);
// A feedback echo: each repeat `delaySeconds` later and `feedback` (< 1) as loud.
void echo(std::vector<float>& samples, float delaySeconds, float feedback);
// Scales so the largest magnitude is `peak` (silence stays silent).
void normalize(std::vector<float>& samples, float peak);
// A soft limiter: tanh(drive × s) / tanh(drive), so loud peaks round off.
void softClip(std::vector<float>& samples, float drive);
// Makes a loop seamless: adds `tail` (what rang on past the loop point, such
// as the release of the last notes) onto the loop's start.
void foldTail(std::vector<float>& loop, const std::vector<float>& tail);

// Deterministic xorshift noise in [-1, 1].
class NoiseGenerator {
 public:
  explicit NoiseGenerator(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next();

 private:
  std::uint32_t state_;
};

}  // namespace zuvo
