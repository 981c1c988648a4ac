#pragma once
// The software mixer: sums voices into interleaved float stereo at 48 kHz,
// resampling each voice linearly for its pitch. The SDL callback and offline
// rendering for tests both run exactly this code.
//
// Thread: not thread-safe; one owner at a time (the audio callback while a
// device is open, else the main thread). Commands arrive through
// MixerCommandQueue. Cost: O(frames × voices). Voices hold their clip alive.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace zuvo {

struct VoiceParams {
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
  float pitch = 1.0f;   // playback rate; 0 holds the voice silent in place
  bool loop = false;
};

struct MixerCommand {
  enum class Type { Start, Stop, Pause, Resume, Update, Seek };
  Type type = Type::Start;
  std::uint64_t voice = 0;
  AudioClipPtr clip;      // Start
  double position = 0;    // Start, Seek: seconds into the clip
  VoiceParams params;     // Start, Update
};

class Mixer {
 public:
  void apply(const MixerCommand& command);
  // Writes `frames` stereo frames (2 × frames floats), clamped to [-1, 1].
  void render(float* stereo, int frames);
  std::size_t voiceCount() const { return voices_.size(); }
  void clear() { voices_.clear(); }

 private:
  struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0;  // in clip samples
    VoiceParams params;
    bool paused = false;
  };
  Voice* find(std::uint64_t id);
  std::vector<Voice> voices_;  // in id order, so summation order is fixed
};

// A locked hand-over of commands from the main thread to the mixer's owner.
class MixerCommandQueue {
 public:
  void push(MixerCommand command);
  // Moves every pending command into `out` (cleared first).
  void drain(std::vector<MixerCommand>& out);
  void clear();

 private:
  std::mutex mutex_;
  std::vector<MixerCommand> pending_;
};

}  // namespace zuvo
