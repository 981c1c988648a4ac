#pragma once
// Registers the game-services types of the game: the cloud save and the
// achievement trackers.
namespace zuvo {

class ComponentRegistry;

void registerSocialComponents(ComponentRegistry& registry);

}  // namespace zuvo
