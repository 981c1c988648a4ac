#pragma once
// Registers the pursuer and ambience components.
namespace zuvo {
class ComponentRegistry;
void registerActorComponents(ComponentRegistry& registry);
}  // namespace zuvo
