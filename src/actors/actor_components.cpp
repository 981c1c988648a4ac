/*
 * Adds the pursuer cars, their destination component, the police ambience and the wreck rings to
 * the registry it is given. CarAINavmeshPool looks up Hylyt or HylytSwat in its Start, so those
 * rings are registered alongside it.
 */
#include "actors/actor_components.h"

#include "actors/ambient_police.h"
#include "actors/car_ai_navmesh.h"
#include "actors/car_ai_navmesh_pool.h"
#include "actors/car_ai_navmesh_pool_waypoints.h"
#include "actors/destination_cs.h"
#include "platform/core/type_info.h"
#include "pooling/wreck_ring.h"

namespace zuvo {

void registerActorComponents(ComponentRegistry& registry) {
  registry.add<CarAINavmeshPool>();
  registry.add<CarAINavmeshPoolWaypoints>();
  registry.add<CarAINavmesh>();
  registry.add<DestinationCS>();
  registry.add<AmbientPolice>();
  // The wreck rings the pursuers leave their wrecks in.
  registry.add<Hylyt>();
  registry.add<HylytCivilian>();
  registry.add<HylytSwat>();
}

}  // namespace zuvo
