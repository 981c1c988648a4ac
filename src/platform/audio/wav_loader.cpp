#include "platform/audio/wav_loader.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace zuvo {
namespace {

// Takes ownership of `rw` (SDL_LoadWAV_RW closes it).
AudioClipPtr decode(SDL_RWops* rw, std::string name, const std::string& where) {
  if (!rw) {
    log::error("audio", "wav " + where + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec source{};  // the file's format
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &source, &buffer, &bytes)) {
    log::error("audio", "wav " + where + " cannot be read: " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioStream* stream = SDL_NewAudioStream(source.format, source.channels, source.freq, AUDIO_F32SYS, 1, kAudioSampleRate);
  if (!stream) {
    log::error("audio", "wav " + where + " cannot be converted: " + SDL_GetError());
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  std::vector<float> samples;
  // SDL 2.26's stream keeps its resampler's look-ahead (about 512 input
  // frames) even through a flush, so feed silence past the end and cut the
  // result back to the exact converted length.
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(source.format) / 8) * source.channels;
  const std::size_t inFrames = frameBytes > 0 ? bytes / static_cast<Uint32>(frameBytes) : 0;
  const std::size_t outFrames =
      static_cast<std::size_t>((static_cast<double>(inFrames) * kAudioSampleRate) / source.freq + 0.5);
  const std::vector<Uint8> tail(static_cast<std::size_t>(4096 * std::max(frameBytes, 1)), source.silence);
  const bool ok = SDL_AudioStreamPut(stream, buffer, static_cast<int>(bytes)) == 0 &&
                  SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
                  SDL_AudioStreamFlush(stream) == 0;
  SDL_FreeWAV(buffer);
  if (ok) {
    // Get may hand out less than is available at once: drain in chunks.
    float chunk[4096];
    for (;;) {
      const int got = SDL_AudioStreamGet(stream, chunk, static_cast<int>(sizeof(chunk)));
      if (got <= 0) break;
      samples.insert(samples.end(), chunk, chunk + static_cast<std::size_t>(got) / sizeof(float));
    }
    samples.resize(outFrames, 0.0f);
  }
  SDL_FreeAudioStream(stream);
  if (!ok) {
    log::error("audio", "wav " + where + " conversion failed: " + SDL_GetError());
    return nullptr;
  }
  return makeClip(std::move(name), std::move(samples));
}

}  // namespace

AudioClipPtr loadWavFile(const std::string& path, std::string name) {
  return decode(SDL_RWFromFile(path.c_str(), "rb"), std::move(name), path);
}

AudioClipPtr loadWavFromMemory(const void* data, std::size_t size, std::string name) {
  if (!data || size == 0 || size > 0x7FFFFFFF) {
    log::error("audio", "wav from memory: no data");
    return nullptr;
  }
  const std::string where = "\"" + name + "\"";
  return decode(SDL_RWFromConstMem(data, static_cast<int>(size)), std::move(name), where);
}

}  // namespace zuvo
