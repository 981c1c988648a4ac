#pragma once
// The painted parts of a player vehicle: every enabled renderer below it is
// remembered, and those whose object names mark a paintable part ("kori" the
// body, "rengas"/"renkaat" tyres, "quil", "turbo", "Driver", "kauha",
// "propelli", "siivet") take the stored paint of the vehicle key.
#include <vector>

#include "platform/core/handle.h"
#include "common/car_type.h"

namespace zuvo {

class GameObject;
class Renderer;

bool isPaintPartName(const std::string& name);

void collectPaintParts(GameObject& vehicle, std::vector<Ref<Renderer>>& children, std::vector<ObjectRef>& parts);

// Paints `parts` with the texture of the stored key + "paint"; nothing when the
// key is not stored, no part is listed or there is no round manager.
void paintParts(const std::vector<ObjectRef>& parts, CarType type);

}  // namespace zuvo
