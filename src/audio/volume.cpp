/*
 * Sets the listener volume once at start; a setting changed later is not picked up here.
 */
#include "audio/volume.h"

#include "common/setting_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

void Volume::Start() { AudioListener::setVolume(Engine::current().settings().getFloat(keys::kSFXVolume, 1.0f)); }

}  // namespace zuvo
