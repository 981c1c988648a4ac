#pragma once
// Stored settings the game-services gateway writes and its companions read.
#include <string_view>

namespace zuvo::gp_keys {

inline constexpr std::string_view kRegistered = "Registered";  // 1 = signed in as last known
inline constexpr std::string_view kRegged = "Regged";          // "Authenticated" / "NotAuthenticated"
inline constexpr std::string_view kCancelAutomaticLogin = "CancelAutomaticLogin";
inline constexpr std::string_view kRankMovement = "RankMovement";
inline constexpr std::string_view kBestTime = "strBestTime";
inline constexpr std::string_view kDebugLB = "DebugLB";
inline constexpr std::string_view kTestiTeksti = "TestiTeksti";

}  // namespace zuvo::gp_keys
