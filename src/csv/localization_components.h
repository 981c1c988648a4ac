#pragma once
// Registers the localization components.
namespace zuvo {
class ComponentRegistry;
void registerLocalizationComponents(ComponentRegistry& registry);
}  // namespace zuvo
