#pragma once
// Switches a renderer or collider that may be missing: interface elements
// guard against a scene that left one out.
#include "platform/core/component.h"

namespace zuvo {

inline void switchPart(Component* part, bool on) {
  if (part) part->setEnabled(on);
}

}  // namespace zuvo
