#pragma once
// The volume steps of the settings buttons and the menu manager, and the
// label they show.
//
// A step grows the stored volume by `step` (and deletes the mute key) until
// it reaches `top`; the press after that stores 0 and the mute key as 0.
// Volumes are kept on whole hundredths so repeated float steps land exactly
// on the top (0.8 + 0.2 is 1, never 0.99999994 and then 1.2); a stored value
// that is negative or not a number counts as 0, one above the top goes to 0.
#include <string>
#include <string_view>

namespace zuvo {

class SettingsStore;

struct VolumeCycle {
  float step;
  float top;
};
inline constexpr VolumeCycle kButtonVolumeCycle{0.2f, 1.0f};   // 0, 0.2 ... 1, 0
inline constexpr VolumeCycle kManagerSfxCycle{0.1f, 0.6f};     // 0, 0.1 ... 0.6, 0

// Steps the volume under `volumeKey`, writes it and the mute key; returns it.
float stepStoredVolume(SettingsStore& settings, std::string_view volumeKey, std::string_view muteKey,
                       VolumeCycle cycle);
// "SFX: 40%" above 0, "SFX: OFF" otherwise.
std::string volumeLabel(const std::string& base, float volume);
// Applies stored "SFXVolume" to the listener / stored "MusicVolume" to the
// music object (the message "SetVolume" to the object tagged "Audio", when there is one).
void applyEffectsVolume(float volume);
void applyMusicVolume();

}  // namespace zuvo
