#pragma once
// The fixed list of 39 vehicles in the round manager's order (DUNE before
// TRIKE), cut into three sets by position: 0..31 basic, 32..35 rally, 36..38
// aftermath. Each row also names its CarType, so lists in CarType order are
// derived here and never by index arithmetic (which would swap DUNE and TRIKE).
#include <array>
#include <string_view>
#include <vector>

#include "common/car_type.h"

namespace zuvo {

struct VehicleInfo {
  std::string_view key;  // uppercase; "ICE CLEANER", "HEAVY VAN", "BIG RIG" have a blank
  int price = 0;
  CarType type = CarType::CAR;
};

inline constexpr int kVehicleCount = 39;
inline constexpr int kBasicSetStart = 0, kBasicSetSize = 32;
inline constexpr int kRallySetStart = 32, kRallySetSize = 4;
inline constexpr int kAftermathSetStart = 36, kAftermathSetSize = 3;

const std::array<VehicleInfo, kVehicleCount>& vehicleList();

// The 39 vehicle keys in CarType order (TRIKE at 37, DUNE at 38).
std::vector<std::string_view> vehicleKeysInCarTypeOrder();

// "DUMMY", "PLANE" and "TRUCK".
bool isSpecialVehicleKey(std::string_view key);

}  // namespace zuvo
