/*
 * Joins the type's name and a suffix with no separator.
 */
#include "vehicles/paint_key.h"

namespace zuvo {

std::string paintKey(CarType type) { return std::string(carTypeName(type)) + "paint"; }

}  // namespace zuvo
