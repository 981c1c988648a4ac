#pragma once
// Names of the stored settings the game reads and writes, in one table, so a
// key is spelt once. Keys built from a stage, vehicle or product key come from
// the functions below. The names are part of the stored data: never rename one.
#include <cstddef>
#include <string>
#include <string_view>

namespace zuvo::keys {

// Progress and economy.
inline constexpr std::string_view kTotalMoney = "totalMoney";
inline constexpr std::string_view kPlusMoney = "plusMoney";
inline constexpr std::string_view kMySaves = "MySaves";
inline constexpr std::string_view kRecordName = "RecordName";
inline constexpr std::string_view kPlayerName = "PlayerName";
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kTime = "Time";

// The chosen stage and vehicle, and the round's pursuer speed.
inline constexpr std::string_view kLevelname = "Levelname";
inline constexpr std::string_view kLevelNameCache = "LevelNameCache";
inline constexpr std::string_view kLastPlayedStage = "lastPlayedStage";
inline constexpr std::string_view kPlayerCar = "PlayerCar";
inline constexpr std::string_view kCurrentSelection = "CurrentSelection";
inline constexpr std::string_view kESpeed = "ESpeed";

// Counters and feats.
inline constexpr std::string_view kWreckedCarCount = "WreckedCarCount";
inline constexpr std::string_view kZombieKillCount = "ZombieKillCount";
inline constexpr std::string_view kStolenCars = "StolenCars";
inline constexpr std::string_view kBlueCollarHero = "BlueCollarHero";
inline constexpr std::string_view kOfficerDown = "OfficerDown";
inline constexpr std::string_view kPosted = "Posted";

// Lap records, shared by every lap stage.
inline constexpr std::string_view kLapTime = "lap_time";
inline constexpr std::string_view kSlowestLap = "SlowestLap";
inline constexpr std::string_view kFullLap = "FullLap";

// Start-up.
inline constexpr std::string_view kFirstBoot = "FirstBoot";
inline constexpr std::string_view kStartNumber = "StartNumber";
inline constexpr std::string_view kNagTime = "NagTime";

// Settings.
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kSFXVolume = "SFXVolume";
inline constexpr std::string_view kTrackNum = "TrackNum";
inline constexpr std::string_view kWeatherChanges = "WeatherChanges";
inline constexpr std::string_view kShadows = "Shadows";
inline constexpr std::string_view kAntialiasing = "Antialiasing";
inline constexpr std::string_view kCurrentResolution = "CurrentResolution";
inline constexpr std::string_view kZuvocalypse = "Zuvocalypse";
inline constexpr std::string_view kThirdPersonMode = "ThirdPersonMode";
inline constexpr std::string_view kThirdPersonModeActivated = "ThirdPersonModeActivated";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kLanguageSet = "LanguageSet";

// Per product, stage or vehicle.
inline std::string purchased(std::string_view product) { return std::string(product) + "Purchased"; }
inline std::string bestTime(std::string_view stage) { return std::string(stage) + "_time"; }
inline std::string niceTime(std::string_view stage) { return std::string(stage) + "_niceTime"; }
inline std::string bestScore(std::string_view stage) { return std::string(stage) + "_score"; }
inline std::string bestLap(std::string_view stage) { return std::string(stage) + "_lap"; }
inline std::string paint(std::string_view vehicle) { return std::string(vehicle) + "paint"; }

// Per stage index of the statistics table.
inline std::string highscore(std::size_t stage) { return std::to_string(stage) + "highscore"; }
inline std::string lastRank(std::size_t stage) { return std::to_string(stage) + "lastRank"; }

}  // namespace zuvo::keys
