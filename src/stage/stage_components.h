#pragma once
namespace zuvo {

class ComponentRegistry;

// Stage props and their timers.
void registerStageComponents(ComponentRegistry& registry);

}  // namespace zuvo
