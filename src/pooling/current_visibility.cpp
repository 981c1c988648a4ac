/*
 * Gives the component its type name and exposes no fields.
 */
#include "pooling/current_visibility.h"

namespace zuvo {

void CurrentVisibility::describe(TypeBuilder<CurrentVisibility>& b) { b.name("CurrentVisibility"); }

}  // namespace zuvo
