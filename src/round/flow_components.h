#pragma once
// Registers the scene-flow and game-over/pause screen components.
namespace zuvo {
class ComponentRegistry;
void registerFlowComponents(ComponentRegistry& registry);
}  // namespace zuvo
