#pragma once
// Registers the game's sound components.
namespace zuvo {
class ComponentRegistry;
void registerAudioGameComponents(ComponentRegistry& registry);
}  // namespace zuvo
