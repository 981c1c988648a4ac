/*
 * Reads the music volume once at start and again on each "SetVolume" message, not every frame.
 */
#include "audio/my_volume.h"

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

void MyVolume::describe(TypeBuilder<MyVolume>& b) {
  b.name("MyVolume").message("SetVolume", &MyVolume::SetVolume);
}

void MyVolume::Start() {
  // Must come before SetVolume, which works on this reference and does nothing while it is empty.
  asource = getComponent<AudioSource>();
  if (AudioSource* audio = asource.get()) audio->setIgnoreListenerVolume(true);
  SetVolume();
}

void MyVolume::SetVolume() {
  AudioSource* audio = asource.get();
  const SettingsStore& settings = Engine::current().settings();
  // Without a stored value the source keeps its own volume.
  if (audio && settings.hasKey(keys::kMusicVolume)) audio->setVolume(settings.getFloat(keys::kMusicVolume));
}

}  // namespace zuvo
