/*
 * Builds the settings key for a vehicle's paint from its type.
 */
#include "vehicles/paint_key.h"

#include "common/setting_keys.h"

namespace zuvo {

std::string paintKey(CarType type) { return keys::paint(carTypeName(type)); }

}  // namespace zuvo
