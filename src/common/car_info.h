#pragma once
// One entry of a vehicle set.
#include <string>

namespace zuvo {

struct CarInfo {
  std::string carName;   // the vehicle key
  int price = 0;         // credits
  bool special = false;  // "DUMMY", "TRUCK", "PLANE": unlocked by owning enough products
  bool free = false;     // the first vehicle of each set, owned by every player

  CarInfo() = default;
  CarInfo(std::string name, int price_, bool special_, bool free_)
      : carName(std::move(name)), price(price_), special(special_), free(free_) {}
};

}  // namespace zuvo
