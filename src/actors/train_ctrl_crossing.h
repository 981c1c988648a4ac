#pragma once
// What the train and the big plane share between their crossings: the
// random wait, putting the body back at its start and stopping it, and
// the crossing's sound (skipped when the object has none).
#include "platform/math/vector.h"

namespace zuvo {

class GameObject;
class Rigidbody;

namespace crossing {

// Back to `startPos` and at rest (a body-less object just moves).
void sendBack(GameObject& object, Rigidbody* body, Vec3 startPos);
void stop(Rigidbody* body);
// The object's own sound source, when it has one.
void playSound(GameObject& object);

}  // namespace crossing
}  // namespace zuvo
