/*
 * Builds the fixed list of song descriptions and answers lookups on it. A track is known by its
 * position in that list: its name, its description and its rendered clip all follow from the
 * index. The list is built on the first call that needs it and is read-only from then on.
 * Rendering hands the chosen description to renderSong and wraps the samples in a clip under the
 * track's name.
 */
#include "platform/audio/music_tracks.h"

#include <algorithm>
#include <vector>

namespace zuvo::music_tracks {
namespace {

// Fills the fields that every track states; the others keep their SongSpec defaults unless
// makeTracks changes them through t.back() right after the push.
SongSpec song(const char* title, float bpm, int tonic, Mode mode, std::vector<int> progression, BassStyle bass,
              ChordStyle chords, DrumStyle drums, Waveform lead, std::uint32_t seed) {
  SongSpec s;
  s.title = title;
  s.bpm = bpm;
  s.tonic = tonic;
  s.mode = mode;
  s.progression = std::move(progression);
  s.bass = bass;
  s.chords = chords;
  s.drums = drums;
  s.leadWave = lead;
  s.seed = seed;
  return s;
}

std::vector<SongSpec> makeTracks() {
  using B = BassStyle;
  using C = ChordStyle;
  using D = DrumStyle;
  using W = Waveform;
  // Push order is the index, so a track inserted in the middle renumbers the clips after it. The
  // menu song has to sit at kMenuTrack (16), right after the stage tracks, so adding a stage track
  // also means raising kStageTrackCount.
  std::vector<SongSpec> t;
  // 0: the mall.
  t.push_back(song("Parking Lot Getaway", 128, 45, Mode::Minor, {0, 5, 2, 6}, B::Octaves, C::Stabs, D::FourOnTheFloor, W::Square, 11));
  // The oscillator in synth.cpp uses a duty for square waves only; the tracks that set leadDuty
  // all have a Square lead.
  t.back().leadDuty = 0.25f;
  // 1: no stage starts on it; reached with the next-song button.
  t.push_back(song("Side Street", 112, 38, Mode::Dorian, {0, 3, 0, 4}, B::Walking, C::Strum, D::Backbeat, W::Triangle, 12));
  t.back().swing = 0.12f;
  // 2: suburbia.
  t.push_back(song("Lawn Sprinkler", 120, 43, Mode::Major, {0, 4, 5, 3}, B::Roots, C::Strum, D::Backbeat, W::Triangle, 13));
  t.back().chordWave = W::Saw;
  // 3: cemetery.
  t.push_back(song("Graveyard Shift", 96, 40, Mode::HarmonicMinor, {0, 3, 4, 0}, B::Pedal, C::Pad, D::HalfTime, W::Saw, 14));
  t.back().leadVibrato = 6;
  t.back().kickPitch = 45;
  // 4: highway.
  t.push_back(song("Overtake", 150, 47, Mode::Minor, {0, 6, 5, 6}, B::Octaves, C::Arpeggio, D::FourOnTheFloor, W::Square, 15));
  t.back().bassWave = W::Square;
  // 5: the square.
  t.push_back(song("Town Square Chase", 116, 41, Mode::Major, {1, 4, 0, 5}, B::Walking, C::Stabs, D::Shuffle, W::Square, 16));
  t.back().swing = 0.2f;
  t.back().leadDuty = 0.4f;
  // 6: the old town.
  t.push_back(song("Cobblestones", 104, 38, Mode::Phrygian, {0, 1, 0, 6}, B::Roots, C::Strum, D::March, W::Saw, 17));
  // 7: the desert.
  t.push_back(song("Dust Devil", 100, 40, Mode::Phrygian, {0, 1, 6, 1}, B::Syncopated, C::Pad, D::Breakbeat, W::Square, 18));
  t.back().leadVibrato = 8;
  // 8: the arena.
  t.push_back(song("Demolition Derby", 140, 48, Mode::Minor, {0, 3, 4, 0, 5, 3, 6, 4}, B::Syncopated, C::Stabs, D::Backbeat, W::Saw, 19));
  t.back().bassCutoff = 900;
  // 9: the airport.
  t.push_back(song("Runway Lights", 124, 39, Mode::Major, {0, 5, 3, 4}, B::Octaves, C::Arpeggio, D::FourOnTheFloor, W::Triangle, 20));
  t.back().leadOctave = 3;
  // 10: the beach.
  t.push_back(song("Boardwalk", 108, 45, Mode::Major, {0, 3, 0, 4, 0, 3, 4, 0}, B::Walking, C::Strum, D::Shuffle, W::Triangle, 21));
  t.back().swing = 0.25f;
  // 11: the hockey rink.
  t.push_back(song("Power Play", 132, 43, Mode::Minor, {0, 2, 6, 4}, B::Octaves, C::Stabs, D::March, W::Square, 22));
  t.back().leadDuty = 0.5f;
  // 12: Finland.
  t.push_back(song("Midnight Sun", 92, 42, Mode::Minor, {0, 5, 3, 4}, B::Roots, C::Pad, D::HalfTime, W::Sine, 23));
  t.back().leadVibrato = 4;
  t.back().leadEcho = 0.4f;
  // 13: the trailer park.
  t.push_back(song("Tin Roof Boogie", 118, 40, Mode::Mixolydian, {0, 0, 3, 0, 4, 3, 0, 4}, B::Walking, C::Strum, D::Shuffle, W::Square, 24));
  t.back().swing = 0.3f;
  t.back().leadDuty = 0.3f;
  // 14: the launch site.
  t.push_back(song("Countdown", 136, 37, Mode::Minor, {0, 5, 6, 0}, B::Pedal, C::Arpeggio, D::Breakbeat, W::Saw, 25));
  t.back().leadVibrato = 3;
  // 15: rallycross, the lakeside, the forest and aftermath.
  t.push_back(song("Gravel Rally", 160, 38, Mode::Minor, {0, 6, 5, 4}, B::Syncopated, C::Stabs, D::FourOnTheFloor, W::Square, 26));
  t.back().bassWave = W::Square;
  t.back().bassCutoff = 800;
  // The menus.
  t.push_back(song("Zuvo Theme", 110, 48, Mode::Major, {0, 5, 3, 4}, B::Syncopated, C::Strum, D::Backbeat, W::Square, 27));
  t.back().leadDuty = 0.35f;
  t.back().leadVibrato = 2;
  return t;
}

const std::vector<SongSpec>& tracks() {
  // A function-local static is initialised once even if several threads arrive together, which
  // matters because tracks can render off the main thread. The vector is never changed, so
  // references handed out by spec() stay valid.
  static const std::vector<SongSpec> all = makeTracks();
  return all;
}

}  // namespace

int count() { return static_cast<int>(tracks().size()); }

std::string clipName(int index) {
  if (index < 0 || index >= count()) return "";
  // Tested before the numbering below, which would otherwise call index 16 "music_16".
  if (index == kMenuTrack) return "music_menu";
  return std::string(index < 10 ? "music_0" : "music_") + std::to_string(index);
}

// Clamping means a bad index still gives a song: -3 gives track 0 and 99 gives the menu track.
const SongSpec& spec(int index) { return tracks()[static_cast<std::size_t>(std::clamp(index, 0, count() - 1))]; }

AudioClipPtr render(int index) {
  // Needed because spec() clamps: without this test, index 99 would render the menu song under an
  // empty name.
  if (index < 0 || index >= count()) return nullptr;
  return makeClip(clipName(index), renderSong(spec(index)));
}

}  // namespace zuvo::music_tracks
