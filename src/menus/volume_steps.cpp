/*
 * Steps a stored volume and passes volumes on to the sound objects. stepStoredVolume() only writes
 * settings, so the caller must apply the result for it to be heard.
 */
#include "menus/volume_steps.h"

#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

float stepStoredVolume(SettingsStore& settings, std::string_view volumeKey, std::string_view muteKey,
                       VolumeCycle cycle) {
  float volume = settings.getFloat(volumeKey);
  if (!std::isfinite(volume) || volume < 0) volume = 0;
  constexpr float kTolerance = 0.001f;
  // The tolerance lets a value a hair under the top count as the top: with top 1, 0.9995 goes to
  // 0.
  if (volume >= cycle.top - kTolerance) {
    volume = 0;
    settings.setInt(muteKey, 0);
  } else {
    volume = std::round((volume + cycle.step) * 100.0f) / 100.0f;
    settings.deleteKey(muteKey);
  }
  settings.setFloat(volumeKey, volume);
  return volume;
}

std::string volumeLabel(const std::string& base, float volume) {
  // Written as a negation so that NaN also reads OFF.
  if (!(volume > 0)) return base + ": OFF";
  return base + ": " + std::to_string(std::lround(volume * 100.0f)) + "%";
}

void applyEffectsVolume(float volume) { AudioListener::setVolume(volume); }

void applyMusicVolume() {
  if (GameObject* music = Engine::current().findWithTag("Audio"))
    music->sendMessage("SetVolume", {}, SendOptions::RequireReceiver);
}

}  // namespace zuvo
