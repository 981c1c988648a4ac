/*
 * Scaling by the frame time keeps the speed independent of the frame rate: -9 over 0.02 s turns
 * -0.18 degrees.
 */
#include "stage/arena_rotator.h"

#include "platform/core/clock.h"
#include "platform/core/transform.h"

namespace zuvo {

void ArenaRotator::describe(TypeBuilder<ArenaRotator>& b) { b.name("ArenaRotator").field("spinni", &ArenaRotator::spinni); }

void ArenaRotator::Update() { transform().rotate({0, spinni * Time::deltaTime(), 0}, Space::Self); }

}  // namespace zuvo
