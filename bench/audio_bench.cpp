// The game's synthesised sound:
//  - BM_SynthesiseMusic: every music track (sixteen stage tracks and the menu
//    track) rendered one after another, as the worker renders them; counters
//    give the seconds of music made and how many times faster than real time;
//  - BM_SynthesiseEffects: every effect clip of the sound manager and the ambience;
//  - BM_MallLoadWithMusicCached: a reload of the mall stage (scene build,
//    wakes and the first frame) while its track is already rendered and
//    cached, with the worker rendering mode a sound device uses; the counter
//    music_playing says the track started in that first frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "audio/jukebox.h"
#include "mall_session.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/music_tracks.h"
#include "platform/audio/synth_recipes.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

namespace zuvo::bench {
namespace {

void BM_SynthesiseMusic(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    seconds = 0;
    for (int i = 0; i < music_tracks::count(); ++i) {
      const AudioClipPtr track = music_tracks::render(i);
      seconds += track->lengthSeconds();
      benchmark::DoNotOptimize(track->samples().data());
    }
  }
  state.counters["music_seconds"] = seconds;
  state.counters["x_real_time"] = benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesiseMusic)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SynthesiseEffects(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    seconds = 0;
    for (const synth_recipes::NamedRecipe& effect : synth_recipes::gameEffects()) {
      const AudioClipPtr clip = effect.make();
      seconds += clip->lengthSeconds();
      benchmark::DoNotOptimize(clip->samples().data());
    }
  }
  state.counters["effect_seconds"] = seconds;
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

void BM_MallLoadWithMusicCached(benchmark::State& state) {
  log::setMinLevel(log::Level::Warning);
  MallSession mall;
  if (!mall.ready()) {
    log::setMinLevel(log::Level::Info);
    state.SkipWithError("no mall round");
    return;
  }
  Engine& engine = mall.engine();
  AudioClipLibrary& clips = engine.module<AudioModule>()->clips();
  clips.setBackgroundRendering(AudioClipLibrary::BackgroundRendering::Worker);
  clips.request(music_tracks::clipName(Jukebox::stageTrack("mall")));
  clips.waitForBackground();
  double playing = 0;
  for (auto _ : state) {
    engine.scenes().loadScene("mall");
    mall.frame();  // the old scene goes, the new one is built and woken
    mall.frame();  // its first update: the jukebox starts
    const Jukebox* jukebox = engine.findObjectOfType<Jukebox>();
    playing = jukebox && jukebox->pendingTrack() < 0 ? 1 : 0;
  }
  state.counters["music_playing"] = playing;
  log::setMinLevel(log::Level::Info);
}
BENCHMARK(BM_MallLoadWithMusicCached)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuvo::bench
