#pragma once
// The player's vehicle templates (assets/templates/vehicle_KEY.json, the key
// in lower case with underscores: "vehicle_car", "vehicle_ice_cleaner") and
// the selection a round starts with, as the vehicle screen leaves it.
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

class GameObject;
class GeneralManager;

inline constexpr std::string_view kFallbackVehicle = "CAR";
// The moon buggy: a vehicle with a template but no catalogue entry (the moon
// skips the vehicle screen), chosen by its CarType spelling.
inline constexpr std::string_view kMoonBuggyKey = "MOON_BUGGY";

// The catalogue key a command-line or stored name stands for: the key itself
// ("ICE CLEANER") or its CarType spelling ("ICE_CLEANER"), any letter case.
std::optional<std::string_view> vehicleKeyFromName(std::string_view name);

// A vehicle a round may be played with: a catalogue key as above, or the
// moon buggy's key (any letter case, blank or underscore).
std::optional<std::string_view> drivableVehicleKey(std::string_view name);

std::string vehicleTemplateName(std::string_view vehicleKey);

// The vehicle's template; a vehicle without one falls back to "CAR"'s with a
// log line. Null (logged) only when "CAR"'s is missing too.
GameObject* loadVehicleTemplate(std::string_view vehicleKey);

// Chooses the vehicle as the vehicle screen does: the round manager's set and
// index in the set, its playerPrefab, and the stored "PlayerCar" and
// "CurrentSelection". False (logged) for a name that is no vehicle.
bool applyVehicleSelection(GeneralManager& gm, std::string_view vehicleName);

}  // namespace zuvo
