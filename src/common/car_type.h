#pragma once
// The vehicle kinds, in the order the progress store lists them (TRIKE before
// DUNE), plus the moon buggy, which has no catalogue entry.
#include <string_view>

namespace zuvo {

enum class CarType : int {
  CAR = 0, MUSCLE, HEARSE, GROOVEBUS, RICKSHAW, SEDAN, RALLY, PICKUP, DUMMY, VAN, WAGON, RV, TRUCK, BUS, TROLLEY,
  CLASSIC, PLANE, BULLDOZER, MONSTER, POLICE, QUIL, VANTA_Q, SUPER, ICE_CLEANER, SCRAP, HEAVY_VAN, COUPE, BIG_RIG,
  MEGA, SUV, OLDIE, LAW, BUBBLE, ATV, CROSSBIKE, STREETBIKE, WRECK, TRIKE, DUNE, MOON_BUGGY
};

inline constexpr int kCarTypeCount = 40;

// The enumeration's own spelling ("ICE_CLEANER", "MOON_BUGGY"); "" outside the range.
std::string_view carTypeName(CarType type);

}  // namespace zuvo
