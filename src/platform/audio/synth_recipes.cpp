/*
 * Renders the named sound effects by layering tones and filtered noise. Most recipes follow one
 * path: make each layer, filter it alone, mix it in at its start time, then let finish() set the
 * peak and wrap the clip. Filtering before a mix touches one layer, filtering after it touches
 * everything mixed so far, so the order of the calls shapes the sound. Noise seeds are fixed, so a
 * recipe gives the same samples on each run. gameEffects() lists the recipes of the second group
 * by name.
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
  // With the same second laid down twice, the filter enters the second copy in the state it will
  // have at the loop's end. Only that copy is kept.
  twice.insert(twice.end(), samples.begin(), samples.end());
  lowPass(twice, 900.0f);
  samples.assign(twice.begin() + static_cast<std::ptrdiff_t>(samples.size()), twice.end());
  normalize(samples, 0.6f);
  return makeClip("engine_hum", std::move(samples));
}

AudioClipPtr sirenLoop() {
  ToneParams p;
  p.wave = Waveform::Sine;
  p.frequency = 900.0f;  // centre; the wobble integrates to whole cycles per second
  // Two seconds hold two full wobbles and 1800 cycles of the 900 Hz centre. A duration or rate
  // that left a part cycle would click at the loop point.
  p.lfoRate = 1.0f;
  p.lfoDepth = 250.0f;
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
  // Sustain 0 makes the tick silent after 11 ms (1 ms attack, 10 ms decay), although its buffer
  // runs for 30 ms.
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
  crunch.envelope = {0.002f, 0.12f, 0.25f, 0.3f};
  crunch.seed = 11;
  std::vector<float> samples = synthTone(crunch);
  // Filtered before the thud is mixed in, so only the noise is dulled.
  lowPass(samples, 1800.0f);
  ToneParams thud;
  thud.frequency = 90.0f;
  thud.endFrequency = 40.0f;
  thud.duration = 0.3f;
  thud.volume = 0.8f;
  thud.envelope = {0.002f, 0.2f, 0.0f, 0.05f};
  mixInto(samples, synthTone(thud), 0);
  // The two layers can add up to 1.5 (0.7 + 0.8), so the mix is brought to a known peak.
  normalize(samples, 0.8f);
  return makeClip("crash", std::move(samples));
}

}  // namespace zuvo::synth_recipes

namespace zuvo::synth_recipes {
namespace {

// Start time in seconds to a sample index. It truncates where synthTone rounds, and `seconds` must
// not be negative because the result is unsigned.
std::size_t at(float seconds) { return static_cast<std::size_t>(seconds * kAudioSampleRate); }

// Partials of a struck metal body: (ratio to the fundamental, level, ring-out seconds).
struct Partial {
  float ratio, level, ring;
};
// Each partial is a steady sine given its own ring-out before mixing, so the tone colour changes
// as the faster ones die away. The 20 ms release brings whatever still rings to zero at the end of
// the buffer. `fundamental` × `ratio` has to stay within synthTone's 24 kHz limit, or that partial
// is silent.
std::vector<float> struck(float fundamental, float duration, const std::vector<Partial>& partials) {
  std::vector<float> out;
  for (const Partial& partial : partials) {
    std::vector<float> p = synthTone(makeTone(Waveform::Sine, fundamental * partial.ratio, duration, partial.level,
                                          {0.002f, 0, 1, 0.02f}));
    exponentialDecay(p, partial.ring);
    mixInto(out, p, 0);
  }
  return out;
}

// A `rate` of 0 gives white noise; a positive one holds each random value for a while, which
// sounds coarser.
std::vector<float> noiseBurst(float duration, float volume, Envelope envelope, std::uint32_t seed, float rate = 0) {
  return synthTone(makeTone(Waveform::Noise, rate, duration, volume, envelope, 0, seed));
}

// Since the peak is set here, volumes inside a recipe decide only the balance between its layers,
// while `peak` sets how loud the effect is beside the others. `name` must match the entry in
// gameEffects().
AudioClipPtr finish(const char* name, std::vector<float> samples, float peak) {
  normalize(samples, peak);
  return makeClip(name, std::move(samples));
}

AudioClipPtr menuShort() {
  std::vector<float> s = noiseBurst(0.035f, 0.3f, {0.001f, 0.008f, 0, 0}, 21);
  // Thins the tick alone; the low-pass further down softens tick and blip together.
  highPass(s, 2000);
  ToneParams blip = makeTone(Waveform::Square, 1600, 0.035f, 0.25f, {0.001f, 0.025f, 0, 0.005f});
  blip.duty = 0.3f;
  mixInto(s, synthTone(blip), 0);
  lowPass(s, 7000);
  return finish("menu_short", std::move(s), 0.6f);
}

AudioClipPtr menuLong() {
  std::vector<float> s = synthTone(makeTone(Waveform::Triangle, 880, 0.08f, 0.5f, {0.002f, 0.05f, 0.3f, 0.02f}));
  // Starts as the first tone ends. 1320 / 880 is 1.5, a fifth up, and 0.08 + 0.12 s gives the 0.2
  // s length.
  mixInto(s, synthTone(makeTone(Waveform::Triangle, 1320, 0.12f, 0.5f, {0.002f, 0.08f, 0.2f, 0.03f})), at(0.08f));
  std::vector<float> tick = noiseBurst(0.01f, 0.2f, {0.001f, 0.005f, 0, 0}, 22);
  mixInto(s, tick, 0);
  mixInto(s, tick, at(0.08f));
  return finish("menu_long", std::move(s), 0.6f);
}

AudioClipPtr zuvocalypse() {
  std::vector<float> s;
  // A low cluster a tritone apart, sliding down a fourth as it fades.
  for (const float f : {55.0f, 77.8f, 58.3f}) {
    ToneParams p = makeTone(Waveform::Saw, f, 2.6f, 0.3f, {0.3f, 0.6f, 0.7f, 1.2f});
    // Three quarters of the pitch is a fourth down: 55 Hz slides to 41.25 Hz. All three voices use
    // the same ratio, so the intervals between them hold during the slide.
    p.endFrequency = f * 0.75f;
    p.lfoRate = 5.5f;
    p.lfoDepth = f * 0.01f;
    mixInto(s, synthTone(p), 0);
  }
  // Applied before the bell is added, whose top partial lies near 1900 Hz and would be dulled by
  // it.
  lowPass(s, 700);
  std::vector<float> rumble = noiseBurst(2.6f, 0.5f, {0.5f, 0.5f, 0.6f, 1.2f}, 23);
  lowPass(rumble, 120);
  // A second pass of the one-pole filter doubles the steepness of the cut, leaving mostly the deep
  // part of the noise.
  lowPass(rumble, 120);
  mixInto(s, rumble, 0);
  // A tolling bell on top, a minor second against the cluster.
  std::vector<float> bell = struck(466.2f, 2.2f, {{1, 0.25f, 1.0f}, {2.4f, 0.12f, 0.6f}, {4.1f, 0.06f, 0.3f}});
  mixInto(s, bell, at(0.05f));
  return finish("zuvocalypse", std::move(s), 0.85f);
}

AudioClipPtr paint() {
  std::vector<float> s;
  // The ball in the can: two short rattles.
  for (const float t : {0.0f, 0.09f}) {
    // Both rattles use seed 24, so they are identical bursts 90 ms apart.
    std::vector<float> rattle = noiseBurst(0.05f, 0.5f, {0.001f, 0.03f, 0, 0.01f}, 24, 3000);
    lowPass(rattle, 2500);
    mixInto(s, rattle, at(t));
  }
  // The spray: white noise thinned to a hiss.
  std::vector<float> hiss = noiseBurst(0.6f, 0.6f, {0.06f, 0.1f, 0.8f, 0.25f}, 25);
  highPass(hiss, 3500);
  highPass(hiss, 3500);
  // The second rattle ends at 0.14 s; mixInto leaves silence from there until the hiss starts at
  // 0.2 s.
  mixInto(s, hiss, at(0.2f));
  return finish("paint", std::move(s), 0.55f);
}

AudioClipPtr submitPurchase() {
  std::vector<float> s;
  const float notes[] = {72, 76, 79, 84};  // C E G C
  for (int i = 0; i < 4; ++i) {
    ToneParams p = makeTone(Waveform::Square, midiToFrequency(notes[i]), i == 3 ? 0.2f : 0.08f, 0.35f,
                        {0.002f, 0.05f, 0.5f, 0.04f});
    p.duty = 0.25f;
    // Notes start 65 ms apart but last 80 ms, so each overlaps the next by 15 ms. The last starts
    // at 0.195 s and rings for 0.2 s, ending just under 0.4 s.
    mixInto(s, synthTone(p), at(0.065f * static_cast<float>(i)));
  }
  lowPass(s, 6000);
  return finish("submit_purchase", std::move(s), 0.6f);
}

AudioClipPtr cancelPurchase() {
  std::vector<float> s = synthTone(makeTone(Waveform::Triangle, midiToFrequency(67), 0.12f, 0.5f, {0.002f, 0.06f, 0.5f, 0.03f}));
  ToneParams low = makeTone(Waveform::Saw, midiToFrequency(60), 0.18f, 0.35f, {0.002f, 0.1f, 0.3f, 0.06f});
  low.endFrequency = midiToFrequency(58);
  std::vector<float> second = synthTone(low);
  // Only the second, sawtooth note is softened; the triangle note before it is left as it is.
  lowPass(second, 1800);
  mixInto(s, second, at(0.12f));
  return finish("cancel_purchase", std::move(s), 0.6f);
}

AudioClipPtr cashMoney() {
  // The key: a dull mechanical clunk.
  std::vector<float> s = noiseBurst(0.06f, 0.6f, {0.001f, 0.04f, 0, 0.01f}, 26, 1800);
  lowPass(s, 1200);
  ToneParams thunk = makeTone(Waveform::Sine, 180, 0.06f, 0.5f, {0.001f, 0.05f, 0, 0.005f});
  thunk.endFrequency = 90;
  mixInto(s, synthTone(thunk), 0);
  // The drawer's bell: a bright "ching".
  std::vector<float> ching = struck(2093, 0.6f, {{1, 0.4f, 0.25f}, {1.26f, 0.3f, 0.2f}, {2.71f, 0.15f, 0.12f}, {4.2f, 0.08f, 0.06f}});
  // The bell enters 10 ms after the 60 ms clunk ends and is still ringing when the drawer starts
  // at 0.1 s.
  mixInto(s, ching, at(0.07f));
  // The drawer sliding out: a short rough rumble.
  std::vector<float> slide = noiseBurst(0.25f, 0.25f, {0.02f, 0.1f, 0.5f, 0.1f}, 27, 900);
  lowPass(slide, 900);
  mixInto(s, slide, at(0.1f));
  return finish("cash_money", std::move(s), 0.7f);
}

AudioClipPtr creditBell() {
  // The higher the partial, the shorter its ring: the top one fades with a time of 0.08 s against
  // 0.7 s for the fundamental, so the bell starts bright and mellows.
  std::vector<float> s = struck(880, 1.6f, {{1, 0.45f, 0.7f}, {2.0f, 0.25f, 0.5f}, {2.76f, 0.2f, 0.35f},
                                          {5.4f, 0.1f, 0.15f}, {8.93f, 0.05f, 0.08f}});
  std::vector<float> strike = noiseBurst(0.01f, 0.3f, {0.0005f, 0.008f, 0, 0}, 28);
  highPass(strike, 4000);
  mixInto(s, strike, 0);
  return finish("credit_bell", std::move(s), 0.7f);
}

// A UFO's shot: a bright zap falling in pitch with a fizz on top.
AudioClipPtr laser() {
  ToneParams zap = makeTone(Waveform::Square, 1700, 0.32f, 0.45f, {0.002f, 0.05f, 0.5f, 0.2f});
  // The falling sweep is exponential, so the zap is already down to about 640 Hz halfway through
  // its 0.32 s.
  zap.endFrequency = 240;
  std::vector<float> s = synthTone(zap);
  std::vector<float> fizz = noiseBurst(0.2f, 0.18f, {0.002f, 0.05f, 0.2f, 0.1f}, 44, 6000);
  highPass(fizz, 3000);
  mixInto(s, fizz, 0);
  lowPass(s, 7000);
  return finish("laser", std::move(s), 0.55f);
}

AudioClipPtr raceCheckpoint() {
  std::vector<float> s = struck(midiToFrequency(88), 0.2f, {{1, 0.5f, 0.06f}, {3, 0.1f, 0.03f}});  // E6
  // Seven semitones up, a fifth. It enters while the first note still has 0.1 s to run, so the two
  // overlap.
  mixInto(s, struck(midiToFrequency(95), 0.45f, {{1, 0.5f, 0.2f}, {3, 0.1f, 0.06f}}), at(0.1f));  // B6
  return finish("race_checkpoint", std::move(s), 0.6f);
}

AudioClipPtr explosion() {
  ToneParams boom = makeTone(Waveform::Sine, 90, 0.9f, 0.9f, {0.002f, 0.5f, 0.2f, 0.35f});
  boom.endFrequency = 28;
  std::vector<float> s = synthTone(boom);
  std::vector<float> roar = noiseBurst(2.0f, 0.9f, {0.003f, 0.25f, 0.5f, 1.5f}, 29);
  lowPass(roar, 500);
  lowPass(roar, 900);
  // Comes on top of the envelope, so the roar is fading even while the envelope holds its sustain
  // level.
  exponentialDecay(roar, 0.7f);
  mixInto(s, roar, 0);
  // Crackle: sparse sharp ticks as debris falls.
  NoiseGenerator pick(30);
  for (int i = 0; i < 24; ++i) {
    // Maps noise from -1..1 to a start between 0.15 and 1.55 s. The fixed seed of `pick` puts the
    // ticks at the same times on each render.
    const float t = 0.15f + 1.4f * (pick.next() * 0.5f + 0.5f);
    // Later ticks are quieter: volume is about 0.34 at 0.15 s and 0.1 at 1.1 s. Each has its own
    // seed so that they do not sound alike.
    std::vector<float> tick = noiseBurst(0.012f, 0.25f * (1.5f - t), {0.0005f, 0.01f, 0, 0}, 31 + static_cast<std::uint32_t>(i));
    highPass(tick, 1500);
    mixInto(s, tick, at(t));
  }
  // Must come before finish(): how hard the clipping bites depends on the raw level of the mix,
  // and the clipped result still needs its final peak.
  softClip(s, 1.5f);
  return finish("explosion", std::move(s), 0.9f);
}

AudioClipPtr carAlarm() {
  std::vector<float> s;
  // A fast warble between two pitches, then a rising whoop: 2.4 s that loop.
  for (int i = 0; i < 12; ++i) {
    // Even steps are 1000 Hz and odd ones 1400 Hz; twelve of 0.1 s fill the first 1.2 s. The 2 ms
    // fades keep the jumps in pitch from clicking.
    ToneParams p = makeTone(Waveform::Square, i % 2 ? 1400.0f : 1000.0f, 0.1f, 0.4f, {0.002f, 0, 1, 0.002f});
    mixInto(s, synthTone(p), at(0.1f * static_cast<float>(i)));
  }
  ToneParams whoop = makeTone(Waveform::Square, 700, 1.2f, 0.4f, {0.01f, 0, 1, 0.01f});
  whoop.endFrequency = 1700;
  whoop.duty = 0.4f;
  mixInto(s, synthTone(whoop), at(1.2f));
  // Pins the loop to exactly 2.4 s, whatever the rounding of the layers' starts and lengths.
  s.resize(at(2.4f));
  lowPass(s, 5000);
  return finish("car_alarm", std::move(s), 0.6f);
}

AudioClipPtr ambienceCity() {
  // Rendered one loop plus a lead-in, so the filters have settled at the loop start.
  const float loop = 4.0f;
  std::vector<float> s = noiseBurst(loop + 1.0f, 0.8f, {0, 0, 1, 0}, 32);
  lowPass(s, 180);
  lowPass(s, 260);
  ToneParams swell = makeTone(Waveform::Sine, 0.5f, loop + 1.0f, 0.5f, {0, 0, 1, 0});  // two slow swells per loop
  std::vector<float> level = synthTone(swell);
  // `level` swings between -0.5 and 0.5, so the gain moves between 0.625 and 0.875. Both buffers
  // have the same duration and therefore the same length. The hum is added afterwards and stays
  // steady.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.75f + 0.25f * level[i];
  ToneParams hum = makeTone(Waveform::Triangle, 60, loop + 1.0f, 0.05f, {0, 0, 1, 0});
  mixInto(s, synthTone(hum), 0);
  // Cross-fade the lead-in's last second into the loop's last second.
  const std::size_t lead = at(1.0f), n = at(loop);
  std::vector<float> out(s.begin() + static_cast<std::ptrdiff_t>(lead), s.end());
  // The last second fades from its own samples to the lead-in, which in `s` runs straight on into
  // the loop's first sample, so the wrap is continuous. The swell (2 cycles) and the hum (240
  // cycles) fit the 4 s loop exactly, which keeps the two blended stretches in phase; a new loop
  // length must keep that true.
  for (std::size_t i = 0; i < lead; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(lead);
    out[n - lead + i] = out[n - lead + i] * (1 - w) + s[i] * w;
  }
  out.resize(n);
  return finish("ambience_city", std::move(out), 0.2f);  // a bed under everything else
}

// A thunder clap: a sharp crack rolling off into a long low rumble.
AudioClipPtr thunder() {
  std::vector<float> s = noiseBurst(3.5f, 0.9f, {0.004f, 0.4f, 0.45f, 2.8f}, 41);
  lowPass(s, 260);
  lowPass(s, 400);
  std::vector<float> crack = noiseBurst(0.25f, 0.5f, {0.001f, 0.08f, 0.2f, 0.15f}, 42);
  lowPass(crack, 2200);
  mixInto(s, crack, 0);
  // Applied after mixing, so crack and rumble fade together: to about 0.37 at 1.2 s and 0.05 at
  // the end.
  exponentialDecay(s, 1.2f);
  return finish("thunder", std::move(s), 0.8f);
}

// Rain as a loop: steady hiss with a soft patter, for the storm's ambience.
AudioClipPtr ambienceRain() {
  const float loop = 4.0f;
  // The envelope is flat because a fade in or out would be heard as a dip on each repeat.
  std::vector<float> s = noiseBurst(loop, 0.5f, {0, 0, 1, 0}, 43);
  highPass(s, 900);
  lowPass(s, 5000);
  return finish("ambience_rain", std::move(s), 0.15f);
}

}  // namespace

const std::vector<NamedRecipe>& gameEffects() {
  // Holds plain function pointers, so building the table renders nothing; a clip is made when its
  // `make` is called. A new effect needs an entry here with the same name it passes to finish().
  static const std::vector<NamedRecipe> effects{
      {"menu_short", menuShort},         {"menu_long", menuLong},
      {"zuvocalypse", zuvocalypse},      {"paint", paint},
      {"submit_purchase", submitPurchase}, {"cancel_purchase", cancelPurchase},
      {"cash_money", cashMoney},         {"credit_bell", creditBell},
      {"race_checkpoint", raceCheckpoint}, {"explosion", explosion},
      {"car_alarm", carAlarm},           {"ambience_city", ambienceCity},
      {"thunder", thunder},              {"ambience_rain", ambienceRain},
      {"laser", laser},
  };
  return effects;
}

}  // namespace zuvo::synth_recipes
