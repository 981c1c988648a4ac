/*
 * Only publishes the axle's fields to the type description; there is no behaviour here, just data
 * for others to read.
 */
#include "vehicles/axle_info.h"

#include "platform/physics/wheel_collider.h"

namespace zuvo {

void AxleInfo::describe(TypeBuilder<AxleInfo>& b) {
  b.name("AxleInfo")
      .field("leftWheel", &AxleInfo::leftWheel)
      .field("rightWheel", &AxleInfo::rightWheel)
      .field("steering", &AxleInfo::steering)
      .field("motorized", &AxleInfo::motorized);
}

}  // namespace zuvo
