/*
 * Holds string constants only, with no code that runs. Being inline constexpr, each is one object
 * shared by all source files that include the header. The views point at string literals, so they
 * stay valid for the whole run and can be copied freely. Callers should use the constant and not
 * spell out its text, because the text is the part that changes when real identifiers are
 * supplied.
 */
#pragma once
// Identifiers of the game-services achievements and leaderboards that the
// round code reports to. The values are settings of the game-services console;
// until that configuration is supplied with the build, each identifier is its
// constant's own name.
#include <string_view>

namespace zuvo::ServiceIds {

// Changing the text on the right needs a rebuild of the files that include it, but no edit in
// them.
inline constexpr std::string_view achievement_never_forget = "achievement_never_forget";
inline constexpr std::string_view achievement_6__1 = "achievement_6__1";
inline constexpr std::string_view achievement_zombie_splasher_10_000 = "achievement_zombie_splasher_10_000";

inline constexpr std::string_view leaderboard_global = "leaderboard_global";
inline constexpr std::string_view leaderboard_mall = "leaderboard_mall";
inline constexpr std::string_view leaderboard_suburbia = "leaderboard_suburbia";
inline constexpr std::string_view leaderboard_cemetery = "leaderboard_cemetery";
inline constexpr std::string_view leaderboard_highway = "leaderboard_highway";
inline constexpr std::string_view leaderboard_square = "leaderboard_square";
inline constexpr std::string_view leaderboard_oldtown = "leaderboard_oldtown";
inline constexpr std::string_view leaderboard_desert = "leaderboard_desert";
inline constexpr std::string_view leaderboard_arena = "leaderboard_arena";
inline constexpr std::string_view leaderboard_airport = "leaderboard_airport";
inline constexpr std::string_view leaderboard_beach = "leaderboard_beach";
inline constexpr std::string_view leaderboard_hockey = "leaderboard_hockey";
inline constexpr std::string_view leaderboard_finland = "leaderboard_finland";
inline constexpr std::string_view leaderboard_trailerpark = "leaderboard_trailerpark";
inline constexpr std::string_view leaderboard_launchsite = "leaderboard_launchsite";
inline constexpr std::string_view leaderboard_moon = "leaderboard_moon";
// These last four end in the stage names that isDirectControlStage lists; the compiler does not
// tie the two lists together.
inline constexpr std::string_view leaderboard_rallycross = "leaderboard_rallycross";
inline constexpr std::string_view leaderboard_lakeside = "leaderboard_lakeside";
inline constexpr std::string_view leaderboard_forest = "leaderboard_forest";
inline constexpr std::string_view leaderboard_aftermath = "leaderboard_aftermath";

}  // namespace zuvo::ServiceIds
