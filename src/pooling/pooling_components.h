#pragma once
// Registers the pool, wreck-ring and lifetime components.
namespace zuvo {
class ComponentRegistry;
void registerPoolingComponents(ComponentRegistry& registry);
}  // namespace zuvo
