#pragma once
// What the runner on foot and the seated driver share: the figure's painted
// meshes, the copy of a figure's pose onto its ragdoll, and throwing that
// ragdoll in the figure's place.
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "common/car_type.h"

namespace zuvo {

class GameObject;
class Renderer;

// Every renderer below `figure` (itself included); `parts` gets those whose
// object name contains "Driver", once each.
void collectDriverParts(GameObject& figure, std::vector<Ref<Renderer>>& children, std::vector<ObjectRef>& parts);

// Copies world position, world rotation and the active flag from `src` to
// `dst`, then goes on into each direct child of `dst` with the direct child of
// `src` of the same name, when there is one.
void CopyTransformsRecurse(const GameObject& src, GameObject& dst);

// Spawns `ragdollTemplate` at the figure's pose, unparented, with the figure's
// pose copied onto it, and switches off the figure's direct children. The
// ragdoll does not collide with the vehicle the figure sits in (the figure's
// root). Null (logged, children left alone) without a template.
GameObject* throwRagdollFrom(GameObject& figure, GameObject* ragdollTemplate, std::string_view who);

}  // namespace zuvo
