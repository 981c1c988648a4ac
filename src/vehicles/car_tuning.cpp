/*
 * Looks up handling values in a fixed table by scanning it for a matching vehicle number. Each row
 * is filled by position, so its values must follow the field order of CarTuning; a field inserted
 * in the middle would shift the later ones. The array length is written out and has to grow with
 * the rows.
 */
#include "vehicles/car_tuning.h"

#include <array>
#include <utility>

#include "common/car_type.h"

namespace zuvo {

namespace {
using C = CarType;

// friction, sideFriction, speed, acceleration, deceleration, turnSpeed, angleLimit, noSkidmarks
const std::array<std::pair<CarType, CarTuning>, 33> kRows = {{
    {C::MUSCLE, {2, 1, 15, 1.5f, 2, 5.5f, 150, false}},
    {C::HEARSE, {2, 1.2f, 9, 0.9f, 0.4f, 3.7f, 90, false}},
    {C::GROOVEBUS, {2, 1, 9, 1, 1, 3.8f, 150, false}},
    {C::RICKSHAW, {2, 1.8f, 12, 1.4f, 4, 5, 150, false}},
    {C::SEDAN, {2, 1.5f, 17, 2, 4, 6.2f, 85, false}},
    {C::RALLY, {1.95f, 1.45f, 18, 9, 3.1f, 4.55f, 150, false}},
    {C::PICKUP, {2, 1, 13, 4, 1.1f, 4.8f, 270, false}},
    {C::VAN, {2, 1.7f, 7, 0.9f, 0.6f, 2.5f, 110, false}},
    {C::WAGON, {2.2f, 0.8f, 8, 1.1f, 0.4f, 3.2f, 80, false}},
    {C::RV, {2.87f, 2, 10, 0.5f, 1.5f, 3.4f, 130, false}},
    {C::TRUCK, {4, 3, 3, 0.6f, 0.1f, 1.2f, 90, false}},
    {C::BUS, {3, 2.5f, 4.2f, 0.6f, 0.3f, 2, 80, false}},
    {C::TROLLEY, {2, 1, 7, 4, 1, 3.8f, 150, false}},
    {C::CLASSIC, {2.4f, 1.9f, 8, 4, 1, 4.3f, 100, false}},
    {C::PLANE, {2.2f, 3, 8, 1.8f, 1, 3, 180, false}},
    {C::BULLDOZER, {3, 2.6f, 2, 1, 1, 1.9f, 90, true}},
    {C::MONSTER, {3, 2, 11, 1, 0.8f, 3.8f, 70, false}},
    {C::POLICE, {2.1f, 1.8f, 12, 0.8f, 2, 6, 68.8f, false}},
    {C::QUIL, {2.4f, 2, 11, 1.15f, 2, 6, 270, false}},
    {C::VANTA_Q, {2.2f, 1.3f, 14, 0.65f, 1.6f, 4.7f, 170, false}},
    {C::SUPER, {2.6f, 1.2f, 20, 0.7f, 1.1f, 5, 170, false}},
    {C::ICE_CLEANER, {2, 0.99f, 14, 0.4f, 0.8f, 2.3f, 80, true}},
    {C::SCRAP, {2.8f, 0.8f, 11, 0.51f, 2, 4.9f, 140, false}},
    {C::HEAVY_VAN, {2.3f, 0.85f, 10, 1.09f, 0.4f, 3.5f, 65, false}},
    {C::COUPE, {4, 0.8f, 12, 0.7f, 1.9f, 5, 140, false}},
    {C::BIG_RIG, {3.5f, 2.4f, 6.4f, 0.2f, 0.4f, 2.7f, 72, false}},
    {C::MEGA, {2.1f, 0.97f, 13, 0.7f, 0.2f, 4.65f, 170, false}},
    {C::SUV, {3, 2, 11, 0.38f, 2, 4.5f, 60, false}},
    {C::OLDIE, {1.9f, 1.5f, 14.5f, 0.91f, 0.65f, 5.2f, 160, false}},
    {C::LAW, {2.5f, 0.7f, 14, 0.7f, 0.2f, 4, 170, false}},
    {C::BUBBLE, {4, 1, 5, 0.8f, 0.6f, 3.4f, 110, false}},
    {C::ATV, {4, 2, 4.8f, 0.9f, 1, 3.4f, 40, true}},
    {C::CROSSBIKE, {4.5f, 1.7f, 10, 0.6f, 5, 7, 175, false}},
}};
}  // namespace

// Both possible results live in static storage, so the caller may keep the reference and must not
// free it.
const CarTuning& tuningFor(int carIndex) {
  // Built from the member initialisers of CarTuning, so changing one of those changes the handling
  // of every kind without a row.
  static const CarTuning kDefault{};
  // The number is compared with each row's type, not used as an index, so row order does not
  // matter and a negative or unknown number simply falls through to the default.
  for (const auto& [type, row] : kRows)
    if (static_cast<int>(type) == carIndex) return row;
  return kDefault;
}

}  // namespace zuvo
