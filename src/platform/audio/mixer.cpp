/*
 * Resamples the playing voices and sums them into one stereo buffer, steered by commands queued
 * under a lock. The mixer's owner drains the queue, applies the commands in order and then
 * renders, since a change only reaches samples rendered after it. The voice list stays sorted by
 * id, which both the lookup and the insertion point depend on.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

Mixer::Voice* Mixer::find(std::uint64_t id) {
  const auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                                   [](const Voice& v, std::uint64_t key) { return v.id < key; });
  return (it != voices_.end() && it->id == id) ? &*it : nullptr;
}

void Mixer::apply(const MixerCommand& c) {
  Voice* v = find(c.voice);
  switch (c.type) {
    case MixerCommand::Type::Start: {
      // Empty clips never become voices, so render can wrap by the clip length and read its first
      // sample.
      if (!c.clip || c.clip->frameCount() == 0) return;
      Voice fresh;
      fresh.id = c.voice;
      fresh.clip = c.clip;
      // Seconds become samples: 0.5 s at 48 kHz is 24000, and a negative start falls to 0.
      fresh.position = std::max(0.0, c.position * kAudioSampleRate);
      fresh.params = c.params;
      if (v) {
        *v = std::move(fresh);
      } else {
        const auto at = std::lower_bound(voices_.begin(), voices_.end(), c.voice,
                                         [](const Voice& x, std::uint64_t key) { return x.id < key; });
        voices_.insert(at, std::move(fresh));
      }
      return;
    }
    case MixerCommand::Type::Stop:
      if (v) voices_.erase(voices_.begin() + (v - voices_.data()));
      return;
    case MixerCommand::Type::Pause:
      if (v) v->paused = true;
      return;
    case MixerCommand::Type::Resume:
      if (v) v->paused = false;
      return;
    case MixerCommand::Type::Update:
      if (v) v->params = c.params;
      return;
    case MixerCommand::Type::Seek:
      if (v) v->position = std::max(0.0, c.position * kAudioSampleRate);
      return;
  }
}

void Mixer::render(float* stereo, int frames) {
  if (frames <= 0) return;
  std::fill(stereo, stereo + 2 * static_cast<std::size_t>(frames), 0.0f);
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const std::vector<float>& s = v.clip->samples();
    const double n = static_cast<double>(s.size());
    const double step = std::max(0.0f, v.params.pitch);
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.params.loop) break;
        // Keeps the fraction across the loop point so the pitch stays even: in a clip of 100
        // samples, 100.5 becomes 0.5.
        v.position = std::fmod(v.position, n);
      }
      const std::size_t i0 = static_cast<std::size_t>(v.position);
      const float frac = static_cast<float>(v.position - static_cast<double>(i0));
      const std::size_t i1 = i0 + 1;
      // The last sample blends towards the first when looping, otherwise towards silence.
      const float next = i1 < s.size() ? s[i1] : (v.params.loop ? s[0] : 0.0f);
      const float sample = s[i0] + (next - s[i0]) * frac;
      stereo[2 * i] += sample * v.params.gainLeft;
      stereo[2 * i + 1] += sample * v.params.gainRight;
      v.position += step;
    }
  }
  // Finished one-pass voices leave; their clip may be freed here.
  std::erase_if(voices_, [](const Voice& v) {
    return !v.params.loop && v.position >= static_cast<double>(v.clip->frameCount());
  });
  // Clamping waits for the full sum, so voices at 0.8, 0.7 and -0.6 pass unclipped as 0.9.
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

void MixerCommandQueue::push(MixerCommand command) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(command));
}

void MixerCommandQueue::drain(std::vector<MixerCommand>& out) {
  // Cleared before locking, so releasing the old commands' clips does not hold up push.
  out.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  out.swap(pending_);
}

void MixerCommandQueue::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.clear();
}

}  // namespace zuvo
