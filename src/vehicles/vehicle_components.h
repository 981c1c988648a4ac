#pragma once
namespace zuvo {

class ComponentRegistry;

// The wheel-physics vehicles with their drivers, axles and wheel looks.
void registerVehicleComponents(ComponentRegistry& registry);

}  // namespace zuvo
