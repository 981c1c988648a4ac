#pragma once
// Registers the menu types: the pointer and focus input of the menus, the
// selection screens, the menu motion and the headlines.
namespace zuvo {

class ComponentRegistry;

void registerMenuComponents(ComponentRegistry& registry);

}  // namespace zuvo
