/*
 * Builds each sound by rendering tones, layering them into one buffer and handing it to makeClip
 * under a fixed name. Filtering comes before any layer that should stay bright, and peak scaling
 * comes last, because both mixing and filtering change the peak. The loops use a flat envelope and
 * whole cycles, so changing a frequency or duration can break their seam.
 */
#include "platform/audio/synth_recipes.h"

#include "platform/audio/synth.h"

namespace zuvo::synth_recipes {

AudioClipPtr engineHumLoop() {
  ToneParams base;
  base.wave = Waveform::Saw;
  base.frequency = 55.0f;
  base.duration = 1.0f;
  base.volume = 0.5f;
  base.envelope = {0, 0, 1, 0};  // no fade: it loops
  std::vector<float> samples = synthTone(base);
  ToneParams overtone = base;
  overtone.wave = Waveform::Square;
  overtone.frequency = 110.0f;
  overtone.volume = 0.2f;
  mixInto(samples, synthTone(overtone), 0);
  // Two passes of the filter so the loop start matches its settled end.
  std::vector<float> twice = samples;
  twice.insert(twice.end(), samples.begin(), samples.end());
  lowPass(twice, 900.0f);
  // Keeps only the second pass, whose filter started from the state the first one left.
  samples.assign(twice.begin() + static_cast<std::ptrdiff_t>(samples.size()), twice.end());
  normalize(samples, 0.6f);
  return makeClip("engine_hum", std::move(samples));
}

AudioClipPtr sirenLoop() {
  ToneParams p;
  p.wave = Waveform::Sine;
  p.frequency = 900.0f;  // centre; the wobble integrates to whole cycles per second
  p.lfoRate = 1.0f;
  p.lfoDepth = 250.0f;
  // Two full wobbles add no net phase, leaving 900 × 2 = 1800 whole cycles.
  p.duration = 2.0f;
  p.volume = 0.5f;
  p.envelope = {0, 0, 1, 0};
  return makeClip("siren", synthTone(p));
}

AudioClipPtr click() {
  ToneParams tick;
  tick.wave = Waveform::Noise;
  tick.frequency = 0;  // white
  tick.duration = 0.03f;
  tick.volume = 0.4f;
  // Zero sustain silences the tick after 0.011 s of its 0.03 s.
  tick.envelope = {0.001f, 0.01f, 0.0f, 0.0f};
  tick.seed = 7;
  std::vector<float> samples = synthTone(tick);
  ToneParams blip;
  blip.frequency = 2000.0f;
  blip.duration = 0.03f;
  blip.volume = 0.3f;
  blip.envelope = {0.001f, 0.02f, 0.0f, 0.005f};
  mixInto(samples, synthTone(blip), 0);
  return makeClip("click", std::move(samples));
}

AudioClipPtr crash() {
  ToneParams crunch;
  crunch.wave = Waveform::Noise;
  crunch.frequency = 0;  // white
  crunch.duration = 0.45f;
  crunch.volume = 0.7f;
  // The times add up to 0.422 s, within the 0.45 s, so none are shrunk.
  crunch.envelope = {0.002f, 0.12f, 0.25f, 0.3f};
  crunch.seed = 11;
  std::vector<float> samples = synthTone(crunch);
  // Done before the thud is mixed in, so only the noise is softened.
  lowPass(samples, 1800.0f);
  ToneParams thud;
  thud.frequency = 90.0f;
  thud.endFrequency = 40.0f;
  thud.duration = 0.3f;
  thud.volume = 0.8f;
  thud.envelope = {0.002f, 0.2f, 0.0f, 0.05f};
  mixInto(samples, synthTone(thud), 0);
  normalize(samples, 0.8f);
  return makeClip("crash", std::move(samples));
}

}  // namespace zuvo::synth_recipes
