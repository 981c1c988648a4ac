#pragma once
// Registers the component types of the paint shop, the collection screen and
// the purchase dialog's buttons.
namespace zuvo {

class ComponentRegistry;
void registerPaintShopComponents(ComponentRegistry& registry);

}  // namespace zuvo
