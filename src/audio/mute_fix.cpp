/*
 * Awake finds the source and silences it, and Update then reads the settings every frame, so a
 * changed volume is heard without any message.
 */
#include "audio/mute_fix.h"

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

void MuteFix::describe(TypeBuilder<MuteFix>& b) {
  b.name("MuteFix").field("music", &MuteFix::music).field("sfx", &MuteFix::sfx);
}

void MuteFix::Awake() {
  myAudio = getComponent<AudioSource>();
  AudioSource* audio = myAudio.get();
  if (!audio) return;
  audio->setVolume(0);
  // Otherwise the listener volume, which carries the effects setting, would scale the music too.
  if (music) audio->setIgnoreListenerVolume(true);
  if (music && sfx)
    log::warn("sound", gameObject().name() + ": MuteFix for music has sfx on, so the music plays at full volume "
                                             "whenever effects are on; set sfx to false");
}

void MuteFix::Update() {
  AudioSource* audio = myAudio.get();
  if (!audio) return;
  const SettingsStore& settings = Engine::current().settings();
  // Until a music volume has been stored, this rule leaves the source at the 0 set in Awake.
  if (music && settings.hasKey(keys::kMusicVolume)) apply(*audio, settings.getFloat(keys::kMusicVolume));
  if (sfx && settings.getFloat(keys::kSFXVolume) > 0) apply(*audio, 1.0f);
}

void MuteFix::apply(AudioSource& audio, float volume) {
  if (audio.volume() != volume) audio.setVolume(volume);  // unchanged frames send nothing to the mixer
}

}  // namespace zuvo
