#pragma once
// Scene queries and collision filtering for game code, next to the global
// gravity (gravity.h). Every call first pushes transforms moved since the
// last exchange, so a query sees objects moved earlier in the same frame.
// With no PhysicsModule in the engine the queries find nothing and the
// filters do nothing.
//
// Hits name components resolved for this call only; keep handles past it.
// Layer masks: bit n selects layer n; the default skips layer 2. Triggers are
// hit unless the rule says Ignore. A ray starting inside a convex collider
// does not hit that collider; mesh back faces are not hit.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_types.h"

namespace zuvo {

class Collider;
class Rigidbody;
class GameObject;

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;    // the collider's body, null when static
  GameObject* gameObject = nullptr;  // the collider's object
};

namespace Physics {

using TriggerRule = physics::TriggerRule;
constexpr uint32_t kDefaultRaycastLayers = physics::kDefaultQueryMask;
constexpr uint32_t kAllLayers = physics::kAllLayers;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The closest hit along the ray within maxDistance (need not be unit direction).
std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                  uint32_t layerMask = kDefaultRaycastLayers, TriggerRule triggers = TriggerRule::Hit);
// Every hit, nearest first.
std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                   uint32_t layerMask = kDefaultRaycastLayers, TriggerRule triggers = TriggerRule::Hit);
// Many queries over a scene that does not move meanwhile: the transforms are
// pushed once when the batch opens and the queries inside skip their own push
// (which walks every collider). Nothing may move colliders while one is open.
class QueryBatch {
 public:
  QueryBatch();
  ~QueryBatch();
  QueryBatch(const QueryBatch&) = delete;
  QueryBatch& operator=(const QueryBatch&) = delete;
};

// Colliders touching or inside the sphere, in creation order.
std::vector<Collider*> overlapSphere(Vec3 centre, float radius, uint32_t layerMask = kDefaultRaycastLayers,
                                     TriggerRule triggers = TriggerRule::Hit);
// The same into `out` (cleared first), reusing its storage.
void overlapSphere(Vec3 centre, float radius, std::vector<Collider*>& out, uint32_t layerMask = kDefaultRaycastLayers,
                   TriggerRule triggers = TriggerRule::Hit);

// Turns down single colliders in checkBox (a function and a context pointer:
// nothing is allocated).
struct ColliderVeto {
  bool (*rejects)(const Collider& collider, const void* context) = nullptr;
  const void* context = nullptr;
};

// Whether anything in the mask touches the box (centre, half extents,
// rotation), leaving out every collider of `skip`'s body and those `veto`
// rejects. Stops at the first collider found; builds no hit list and
// allocates nothing.
bool checkBox(Vec3 centre, Vec3 halfExtents, Quat rotation, uint32_t layerMask = kDefaultRaycastLayers,
              TriggerRule triggers = TriggerRule::Hit, const Rigidbody* skip = nullptr, ColliderVeto veto = {});

// Stops (or restarts) contacts between two colliders; applied to whole bodies
// when either is part of one. Both must be in the world (logged otherwise).
void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
// The 32 x 32 layer matrix for contacts, triggers and wheels (all on by default).
void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool getIgnoreLayerCollision(int layerA, int layerB);

// Collider outlines, contact normals and wheels as coloured world-space lines
// for a debug view; built anew each call.
std::vector<physics::DebugLine> debugLines();

}  // namespace Physics
}  // namespace zuvo
