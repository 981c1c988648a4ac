#pragma once
// Registers the component types of credits, purchases and scratch cards.
namespace zuvo {

class ComponentRegistry;
void registerPurchaseComponents(ComponentRegistry& registry);

}  // namespace zuvo
