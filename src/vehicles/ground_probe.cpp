/*
 * Casts one downward ray and reduces the hit to a layer and a tag, the kind of tag groundKindOf
 * sorts into a surface.
 */
#include "vehicles/ground_probe.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_api.h"

namespace zuvo {

GroundKind groundKindOf(std::string_view tag) {
  if (tag == "Sand") return GroundKind::Sand;
  if (tag == "Snow") return GroundKind::Snow;
  return GroundKind::Hard;
}

std::optional<GroundHit> probeGround(Vec3 pivot, float distToGround, uint32_t groundMask) {
  // The lift starts the ray clear of a surface level with the pivot; adding it to the length keeps
  // the reach below the pivot unchanged.
  constexpr float kLift = 0.1f;
  const auto hit = Physics::raycast(pivot + Vec3{0, kLift, 0}, Vec3::down(), distToGround + kLift, groundMask);
  if (!hit || !hit->gameObject) return std::nullopt;
  return GroundHit{hit->gameObject->layer(), hit->gameObject->tag()};
}

}  // namespace zuvo
