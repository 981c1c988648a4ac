#pragma once
// What the player car calls in managers of later subsystems: the end-of-round
// statistics reporter on the car itself, the car alarm of the sound manager
// and the two feats it unlocks. Each is optional: while nothing provides it,
// the car drives and wrecks the same and the call is skipped.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "common/service_slot.h"

namespace zuvo {

// The statistics reporter on the player's vehicle: one event per wreck.
class GameOverAnalytics {
 public:
  virtual ~GameOverAnalytics() = default;
  virtual void Analytiikka(const std::string& level, float score, const std::string& car, int enemiesDown) = 0;
};

// The reporter component on `car`; when there is none and the game has a
// component type "basicGameOverInfo", one is added. Null while neither exists.
Component* findOrAddGameOverReporter(GameObject& car);

// The sound manager's alarm of a stolen car.
class CarAlarmSound {
 public:
  virtual ~CarAlarmSound() = default;
  virtual void CarAlarm() = 0;
};

inline void soundCarAlarm() {
  if (CarAlarmSound* sounds = ServiceSlot<CarAlarmSound>::find()) sounds->CarAlarm();
}

// Game-services ids of the car's feats; each stands for its constant's name
// until the services configuration of the build supplies the real ids.
namespace CarAchievements {
inline constexpr std::string_view achievement_cleptomaniac = "achievement_cleptomaniac";
inline constexpr std::string_view achievement_blue_collar_hero = "achievement_blue_collar_hero";
}  // namespace CarAchievements

}  // namespace zuvo
