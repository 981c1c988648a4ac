/*
 * Adds the eight sound component types to the registry the caller passes in; each type has a
 * static describe that supplies its name and, where it has them, its fields and messages.
 */
#include "audio/audio_game_components.h"

#include "audio/button_next_song.h"
#include "audio/jukebox.h"
#include "audio/mute_fix.h"
#include "audio/my_volume.h"
#include "audio/random_pitch_cs.h"
#include "audio/set_music.h"
#include "audio/sound_manager.h"
#include "audio/volume.h"
#include "platform/core/type_info.h"

namespace zuvo {

void registerAudioGameComponents(ComponentRegistry& registry) {
  registry.add<SoundManager>();
  registry.add<Jukebox>();
  registry.add<MyVolume>();
  registry.add<MuteFix>();
  registry.add<Volume>();
  registry.add<RandomPitchCS>();
  registry.add<SetMusic>();
  registry.add<ButtonNextSong>();
}

}  // namespace zuvo
