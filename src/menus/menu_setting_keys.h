#pragma once
// Stored keys the settings buttons and the start-up prompts write or read
// (the rest are in common/setting_keys.h).
#include <string_view>

namespace zuvo::menu_keys {

inline constexpr std::string_view kMuteSFX = "MuteSFX";          // present: effects muted
inline constexpr std::string_view kMute = "Mute";                // present: music muted
inline constexpr std::string_view kRegistered = "Registered";    // 1 while signed in
inline constexpr std::string_view kAgreementDone = "AgreementDone";
inline constexpr std::string_view kBootCount = "BootCount";      // the rating panels' choice

}  // namespace zuvo::menu_keys
