/*
 * Holds the constant vehicle table and derives from it the key list in CarType order. The table's
 * own order matters because the vehicle sets are cut from it by position, while the derived list
 * depends on the type named in each row.
 */
#include "common/vehicle_catalogue.h"

namespace zuvo {

namespace {
using T = CarType;
// BUBBLE at position 32 opens the rally set and WRECK at 36 the aftermath set, so a row inserted
// earlier pushes vehicles across those borders.
constexpr std::array<VehicleInfo, kVehicleCount> kVehicles = {{
    {"CAR", 0, T::CAR},
    {"MUSCLE", 32100, T::MUSCLE},
    {"HEARSE", 12999, T::HEARSE},
    {"GROOVEBUS", 8700, T::GROOVEBUS},
    {"RICKSHAW", 17999, T::RICKSHAW},
    {"SEDAN", 62000, T::SEDAN},
    {"RALLY", 64999, T::RALLY},
    {"PICKUP", 38900, T::PICKUP},
    {"DUMMY", 999999, T::DUMMY},
    {"VAN", 9500, T::VAN},
    {"WAGON", 12400, T::WAGON},
    {"RV", 18900, T::RV},
    {"TRUCK", 999999, T::TRUCK},
    {"BUS", 28800, T::BUS},
    {"TROLLEY", 24990, T::TROLLEY},
    {"CLASSIC", 36800, T::CLASSIC},
    {"PLANE", 999999, T::PLANE},
    {"BULLDOZER", 78400, T::BULLDOZER},
    {"MONSTER", 89800, T::MONSTER},
    {"POLICE", 59800, T::POLICE},
    {"QUIL", 39900, T::QUIL},
    {"VANTA_Q", 39900, T::VANTA_Q},
    {"SUPER", 89900, T::SUPER},
    {"ICE CLEANER", 49700, T::ICE_CLEANER},
    {"SCRAP", 17500, T::SCRAP},
    {"HEAVY VAN", 46200, T::HEAVY_VAN},
    {"COUPE", 78600, T::COUPE},
    {"BIG RIG", 67800, T::BIG_RIG},
    {"MEGA", 58700, T::MEGA},
    {"SUV", 48900, T::SUV},
    {"OLDIE", 58700, T::OLDIE},
    {"LAW", 58700, T::LAW},
    {"BUBBLE", 24999, T::BUBBLE},
    {"ATV", 49500, T::ATV},
    {"CROSSBIKE", 35000, T::CROSSBIKE},
    {"STREETBIKE", 35000, T::STREETBIKE},
    {"WRECK", 24999, T::WRECK},
    {"DUNE", 39000, T::DUNE},
    {"TRIKE", 49000, T::TRIKE},
}};
}  // namespace

const std::array<VehicleInfo, kVehicleCount>& vehicleList() { return kVehicles; }

std::vector<std::string_view> vehicleKeysInCarTypeOrder() {
  std::vector<std::string_view> keys(kVehicleCount);
  // The type value is the slot, so the types must be distinct and lie in 0 to 38. A repeated type
  // would overwrite one key and leave another slot empty; a larger one would write past the end.
  // DUNE, for example, moves from row 37 to slot 38.
  for (const VehicleInfo& v : kVehicles) keys[static_cast<size_t>(v.type)] = v.key;
  return keys;
}

bool isSpecialVehicleKey(std::string_view key) { return key == "DUMMY" || key == "PLANE" || key == "TRUCK"; }

}  // namespace zuvo
