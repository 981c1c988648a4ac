#pragma once
// The stored key of a vehicle's chosen paint: the CarType spelling plus
// "paint" ("CARpaint", "ICE_CLEANERpaint", "BIG_RIGpaint"). The three
// vehicle keys with a blank ("ICE CLEANER", "HEAVY VAN", "BIG RIG") use the
// underscore spelling here, so the paint shop, the cars and the gun mount all
// read and write the same key through this one helper.
#include <string>

#include "common/car_type.h"

namespace zuvo {

std::string paintKey(CarType type);

}  // namespace zuvo
