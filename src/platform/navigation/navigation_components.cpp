/*
 * Registers both types with the one shared registry, so it has to run before loading a scene that
 * names them.
 */
#include "platform/navigation/navigation_components.h"

#include "platform/core/type_info.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"

namespace zuvo {

void registerNavigationComponents() {
  ComponentRegistry& r = ComponentRegistry::instance();
  r.add<NavMeshAgent>();
  r.add<NavMeshObstacle>();
}

}  // namespace zuvo
