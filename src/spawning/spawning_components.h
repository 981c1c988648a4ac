#pragma once
// Registers the spawners, the Zuvocalypse mode's pieces and the presents.
namespace zuvo {
class ComponentRegistry;
void registerSpawningComponents(ComponentRegistry& registry);
}  // namespace zuvo
