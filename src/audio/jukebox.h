#pragma once
// The music of a scene, on the music object (tagged "Audio"): plays one of
// `tracks` on the object's own audio source and stores its index in
// "TrackNum". At start it picks the stage's own track (manualSetFirstTrack)
// or a random one; the message "PlayTrack" (int) switches tracks.
//
// A track whose clip is still rendering (see AudioClipLibrary::request)
// starts in the first frame after it is ready, so a scene never waits for
// its music.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace zuvo {

class Jukebox : public Component {
 public:
  static void describe(TypeBuilder<Jukebox>& b);

  std::vector<std::string> tracks;  // clip names (scene)
  int random = 0;                   // the last random pick
  int firstTrack = 0;               // the stage's own track
  bool manualSetFirstTrack = false; // start on firstTrack rather than a random track (scene)

  void Start() override;
  void Update() override;
  // Plays track n; an n outside [0, tracks) plays track 0 (so "next" wraps).
  void PlayTrack(int n);

  // The track index a stage starts on (0 for scenes that are not stages).
  static int stageTrack(std::string_view scene);
  // The track waiting for its clip, or -1.
  int pendingTrack() const { return pending_; }

 private:
  bool clipReady(const std::string& clip) const;
  void startClip(AudioSource& audio, const std::string& clip);

  Ref<AudioSource> audio_;
  int pending_ = -1;
};

}  // namespace zuvo
