#pragma once
// The destructible props, hazards, explosion effects and removal timers.
namespace zuvo {

class ComponentRegistry;

void registerPropComponents(ComponentRegistry& registry);

}  // namespace zuvo
