/*
 * Registers the emitter's width and parked flag as fields and makes its three setters reachable by
 * message name.
 */
#include "vehicles/skidmarker_cs.h"

namespace zuvo {

void SkidmarkerCS::describe(TypeBuilder<SkidmarkerCS>& b) {
  b.name("SkidmarkerCS")
      .field("markWidth", &SkidmarkerCS::markWidth)
      .field("parked", &SkidmarkerCS::parked)
      .message("Remove", &SkidmarkerCS::Remove)
      .message("SetParked", &SkidmarkerCS::SetParked)
      .message("UseSkid", &SkidmarkerCS::UseSkid);
}

}  // namespace zuvo
