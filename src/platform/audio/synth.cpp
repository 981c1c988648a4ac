/*
 * Turns tone descriptions into sample buffers and reshapes those buffers. synthTone does the
 * generating: for each sample it works out the current pitch, advances a phase, reads the wave and
 * applies the envelope. synthNotes calls it once per note and lays the results end to end with
 * mixInto. The filters and level functions work in place on a finished buffer, so the order in
 * which a caller applies them is part of the sound.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace zuvo {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Level at `t` seconds of a sound `length` seconds long. Stages that do not fit are scaled
// together: 0.1 + 0.1 + 0.2 s in a 0.2 s sound become 0.05 + 0.05 + 0.1 s. The tests for a, d and
// r above zero also keep the divisions from dividing by zero.
float envelopeAt(const Envelope& e, float t, float length) {
  float a = std::max(e.attack, 0.0f), d = std::max(e.decay, 0.0f), r = std::max(e.release, 0.0f);
  const float sum = a + d + r;
  if (sum > length && sum > 0) {
    const float k = length / sum;
    a *= k;
    d *= k;
    r *= k;
  }
  const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  float level;
  if (a > 0 && t < a) level = t / a;
  else if (d > 0 && t < a + d) level = 1.0f + (sustain - 1.0f) * ((t - a) / d);
  else level = sustain;
  // The release multiplies the level instead of replacing it, so it fades from wherever the sound
  // stands and causes no jump.
  if (r > 0 && t > length - r) level *= std::max(0.0f, (length - t) / r);
  return level;
}

float oscillator(Waveform wave, double phase, float duty) {
  const double p = phase - std::floor(phase);  // 0..1 within the cycle
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < duty ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Waveform::Saw: return static_cast<float>(2.0 * p - 1.0);
    case Waveform::Noise: return 0.0f;  // handled by the caller
  }
  return 0.0f;
}

}  // namespace

// Xorshift never leaves a state of zero, which is why the constructor swaps a zero seed for a
// constant. The top 24 bits fit a float exactly, so the result runs from -1 to just under 1.
float NoiseGenerator::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;  // 24 bits
}

float midiToFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<float> synthTone(const ToneParams& params) {
  if (!std::isfinite(params.duration) || params.duration <= 0 || params.duration > 600) {
    log::warn("audio", "synth: duration must be in (0, 600] seconds; making silence");
    return {};
  }
  if (!std::isfinite(params.frequency) || params.frequency > kAudioSampleRate / 2) {
    log::warn("audio", "synth: frequency must be finite and below 24 kHz; making silence");
    return {};
  }
  const std::size_t n = static_cast<std::size_t>(std::lround(params.duration * kAudioSampleRate));
  std::vector<float> out(n);
  // The sweep multiplies by equal ratios in equal times, so both ends must be above zero. From 90
  // to 40 Hz it passes 60 Hz at the halfway point, not 65.
  const bool sweep = params.endFrequency > 0 && params.frequency > 0;
  const double ratio = sweep ? static_cast<double>(params.endFrequency) / params.frequency : 1.0;
  NoiseGenerator noise(params.seed);
  float held = noise.next();
  double phase = 0.0, noisePhase = 0.0;
  const float duty = std::clamp(params.duty, 0.01f, 0.99f);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kAudioSampleRate;
    const double along = static_cast<double>(i) / static_cast<double>(n);
    double f = params.frequency * (sweep ? std::pow(ratio, along) : 1.0);
    if (params.lfoRate > 0) f += params.lfoDepth * std::sin(kTwoPi * params.lfoRate * t);
    float s;
    if (params.wave == Waveform::Noise) {
      if (f <= 0) {
        s = noise.next();
      } else {
        // Sample-and-hold: a new random value is drawn each time the phase passes 1. At 3000 Hz
        // and 48 000 samples a second, one value lasts 16 samples.
        noisePhase += f / kAudioSampleRate;
        if (noisePhase >= 1.0) {
          noisePhase -= std::floor(noisePhase);
          held = noise.next();
        }
        s = held;
      }
    } else {
      s = oscillator(params.wave, phase, duty);
      // The phase is accumulated, not computed as f × t, because with a moving pitch that product
      // would jump and click. If the LFO pulls f below zero the wave holds still.
      phase += std::max(f, 0.0) / kAudioSampleRate;
    }
    out[i] = s * params.volume * envelopeAt(params.envelope, t, params.duration);
  }
  return out;
}

ToneParams makeTone(Waveform wave, float frequency, float duration, float volume, Envelope envelope,
                    float endFrequency, std::uint32_t seed) {
  ToneParams p;
  p.wave = wave;
  p.frequency = frequency;
  p.endFrequency = endFrequency;
  p.duration = duration;
  p.volume = volume;
  p.envelope = envelope;
  p.seed = seed;
  return p;
}

std::vector<float> synthNotes(const std::vector<Note>& notes, const ToneParams& voice) {
  std::vector<float> out;
  std::size_t offset = 0;
  for (const Note& note : notes) {
    if (!std::isfinite(note.duration) || note.duration <= 0) {
      log::warn("audio", "synth: a note has no positive duration; skipped");
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(std::lround(note.duration * kAudioSampleRate));
    if (!note.rest) {
      ToneParams p = voice;
      p.frequency = midiToFrequency(note.midi);
      // The voice's sweep target is one fixed pitch, so keeping it would bend each note towards
      // the same frequency.
      p.endFrequency = 0;
      p.duration = note.duration;
      p.volume = voice.volume * note.volume;
      mixInto(out, synthTone(p), offset);
    }
    offset += length;
    // Rests, and notes for which synthTone returned nothing, still take up their time as silence.
    if (out.size() < offset) out.resize(offset, 0.0f);
  }
  return out;
}

void mixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t offset, float gain) {
  // Grows the target but never shrinks it. Sums are not limited here, so stacked layers can exceed
  // 1 until normalize or softClip is applied.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void lowPass(std::vector<float>& samples, float cutoffHz) {
  // Written as a negated test so that NaN is turned away along with zero and negative cutoffs.
  if (!(cutoffHz > 0)) return;
  const float dt = 1.0f / kAudioSampleRate;
  const float rc = 1.0f / (static_cast<float>(kTwoPi) * cutoffHz);
  const float k = dt / (rc + dt);
  // The filter starts from silence, so the first samples lag the input until it settles. Recipes
  // that must loop cleanly have to allow for this.
  float y = 0;
  for (float& s : samples) {
    y += k * (s - y);
    s = y;
  }
}

void highPass(std::vector<float>& samples, float cutoffHz) {
  if (!(cutoffHz > 0)) return;
  const float dt = 1.0f / kAudioSampleRate;
  const float rc = 1.0f / (static_cast<float>(kTwoPi) * cutoffHz);
  const float k = rc / (rc + dt);
  float previousIn = 0, y = 0;
  for (float& s : samples) {
    y = k * (y + s - previousIn);
    previousIn = s;
    s = y;
  }
}

void exponentialDecay(std::vector<float>& samples, float seconds) {
  if (!(seconds > 0)) return;
  // One fixed factor per sample replaces an exp() call for each. After `seconds` the level is 1/e,
  // about 0.37; after twice that, about 0.14.
  const double step = std::exp(-1.0 / (static_cast<double>(seconds) * kAudioSampleRate));
  double level = 1.0;
  for (float& s : samples) {
    s = static_cast<float>(s * level);
    level *= step;
  }
}

void echo(std::vector<float>& samples, float delaySeconds, float feedback) {
  const auto delay = static_cast<std::size_t>(std::lround(delaySeconds * kAudioSampleRate));
  if (delay == 0 || !(feedback > 0 && feedback < 1)) return;
  // Reads samples that already carry earlier echoes, which is what makes the repeats: feedback 0.4
  // gives 0.4, 0.16, 0.064. The buffer is not lengthened, so repeats past its end are lost.
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * feedback;
}

void softClip(std::vector<float>& samples, float drive) {
  if (!(drive > 0)) return;
  // Makes an input of 1 come out as 1. With drive 1.5, 0.5 rises to about 0.70 and no input gets
  // past about 1.10.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : samples) s = std::tanh(drive * s) * norm;
}

void foldTail(std::vector<float>& loop, const std::vector<float>& tail) {
  const std::size_t n = std::min(loop.size(), tail.size());
  for (std::size_t i = 0; i < n; ++i) loop[i] += tail[i];
}

void normalize(std::vector<float>& samples, float peak) {
  float largest = 0;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  // Silence has no peak to scale from, and the division below would be by zero.
  if (largest <= 0) return;
  const float k = peak / largest;
  for (float& s : samples) s *= k;
}

}  // namespace zuvo
