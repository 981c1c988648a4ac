/*
 * Keeps the police ambience in line with the round: Awake looks up the audio source once, then
 * Update compares gameStarted with isPlaying and acts when they differ. Without a source or a
 * round manager, Update does nothing.
 */
#include "actors/ambient_police.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "round/general_manager.h"

namespace zuvo {

void AmbientPolice::describe(TypeBuilder<AmbientPolice>& b) { b.name("AmbientPolice"); }

void AmbientPolice::Awake() {
  myAudio = getComponent<AudioSource>();
  if (!myAudio) log::warn("actors", gameObject().name() + ": AmbientPolice has no audio source; no police ambience");
}

void AmbientPolice::Update() {
  AudioSource* audio = myAudio.get();
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!audio || !gm) return;
  // Play is called only while silent, so a running sound is not restarted every frame.
  if (gm->gameStarted && !audio->isPlaying()) {
    audio->Play();
  } else if (!gm->gameStarted && audio->isPlaying()) {
    audio->Stop();
  }
}

}  // namespace zuvo
