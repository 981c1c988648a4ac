/*
 * Clears its object's parent once, in Start, making it a root.
 */
#include "vehicles/detach_cs.h"

#include "platform/core/transform.h"

namespace zuvo {

void DetachCS::describe(TypeBuilder<DetachCS>& b) { b.name("DetachCS"); }

void DetachCS::Start() { transform().setParent(nullptr, true); }

}  // namespace zuvo
