#pragma once
// Registers the advert components with the scene loader.
namespace zuvo {
class ComponentRegistry;
void registerAdComponents(ComponentRegistry& registry);
}  // namespace zuvo
