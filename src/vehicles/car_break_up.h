#pragma once
// A car flying apart: every visible part becomes a loose physical piece on
// the debris layer, thrown by a small blast from near the point of impact.
// The pieces stay children of the car object; pursuers path around them.
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/math/vector.h"

namespace zuvo {

class Collider;

inline constexpr int kDebrisLayer = 15;

struct BreakUp {
  Vec3 carPosition;
  Vec3 carForward;
  Vec3 impactDirection;      // unit vector toward the last thing hit (cPoint), or zero
  int bodyMass = 200;        // the body part ("kori"); other parts get a quarter
  bool retag = false;        // a broken parked car: its pieces become harmless "Score"
  // The blast that throws the pieces: centred at carPosition + impactDirection,
  // nudged by up to `blastJitter` in a random direction.
  float blastForce = 8;
  float blastRadius = 5;
  float blastJitter = 0.1f;
  // The car's own collider, which stays behind as the wreck: its pieces do not
  // collide with it (they start inside it).
  Collider* carCollider = nullptr;
};

void breakUp(const std::vector<ObjectRef>& parts, const BreakUp& how);

// Whether a renderer's object below a vehicle is one of its parts, the pieces
// that are painted and fly apart: its name contains "kori" (the body),
// "rengas", "renkaat", "quil", "turbo", "Driver", "kauha", "propelli" or "siivet".
bool isCarPartName(const std::string& name);

// Destroys the components of `object` whose type is named `typeName` (parts
// may carry behaviours of later subsystems that a wreck switches off).
void destroyComponentsNamed(GameObject& object, const std::string& typeName);

}  // namespace zuvo
