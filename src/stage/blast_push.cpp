#include "stage/blast_push.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

void pushBodiesAround(Vec3 centre, float radius, float strength, physics::ForceMode mode) {
  // Reused between blasts, so a blast allocates only when it finds more than any before.
  static std::vector<Collider*> touched;
  static std::vector<Rigidbody*> pushed;
  Physics::overlapSphere(centre, radius, touched);
  pushed.clear();
  for (Collider* c : touched) {
    Rigidbody* body = c->gameObject().getComponent<Rigidbody>();
    if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    body->addExplosionForce(strength, centre, radius, kBlastLift, mode);
  }
}

}  // namespace zuvo
