#pragma once
// Adds the navigation component types (NavMeshAgent, NavMeshObstacle) to the
// component registry, so scene files can use them by name.
namespace zuvo {

void registerNavigationComponents();

}  // namespace zuvo
