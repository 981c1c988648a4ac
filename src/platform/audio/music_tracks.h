#pragma once
// The game's music: sixteen stage tracks (clips "music_00" .. "music_15")
// and the menu track ("music_menu"), each a loop of 30 s or more with its own
// tempo, key, instruments and drums, synthesised from a SongSpec. The clip
// library registers them as background recipes, so they render off the
// main thread when first asked for.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/music_synth.h"

namespace zuvo::music_tracks {

inline constexpr int kStageTrackCount = 16;
inline constexpr int kMenuTrack = kStageTrackCount;  // index of the menu track

// Stage tracks plus the menu track.
int count();
// "music_00" .. "music_15", "music_menu"; "" outside [0, count()).
std::string clipName(int index);
// The description of track `index` (index clamped into range).
const SongSpec& spec(int index);
// Renders track `index`; null outside [0, count()).
AudioClipPtr render(int index);

}  // namespace zuvo::music_tracks
