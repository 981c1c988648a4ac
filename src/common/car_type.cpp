/*
 * Turns a vehicle kind into its name through a table indexed by the enum's value, so the table
 * must keep the enum's order.
 */
#include "common/car_type.h"

#include <array>

namespace zuvo {

namespace {
// A name left out would still compile, shifting those after it and leaving the last entry empty.
constexpr std::array<std::string_view, kCarTypeCount> kNames = {
    "CAR",     "MUSCLE", "HEARSE", "GROOVEBUS", "RICKSHAW", "SEDAN",       "RALLY",     "PICKUP",  "DUMMY",
    "VAN",     "WAGON",  "RV",     "TRUCK",     "BUS",      "TROLLEY",     "CLASSIC",   "PLANE",   "BULLDOZER",
    "MONSTER", "POLICE", "QUIL",   "VANTA_Q",   "SUPER",    "ICE_CLEANER", "SCRAP",     "HEAVY_VAN", "COUPE",
    "BIG_RIG", "MEGA",   "SUV",    "OLDIE",     "LAW",      "BUBBLE",      "ATV",       "CROSSBIKE", "STREETBIKE",
    "WRECK",   "TRIKE",  "DUNE",   "MOON_BUGGY"};
}  // namespace

std::string_view carTypeName(CarType type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kCarTypeCount) return {};
  return kNames[static_cast<size_t>(i)];
}

}  // namespace zuvo
