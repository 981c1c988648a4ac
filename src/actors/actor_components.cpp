#include "actors/actor_components.h"

#include "actors/airplane_fly.h"
#include "actors/ambient_police.h"
#include "actors/big_plane_ctrl.h"
#include "actors/bird_flyer.h"
#include "actors/car_ai_ice.h"
#include "actors/car_ai_navmesh.h"
#include "actors/car_ai_navmesh_pool.h"
#include "actors/car_ai_navmesh_pool_waypoints.h"
#include "actors/destination_cs.h"
#include "actors/flying_creature.h"
#include "actors/train_ctrl.h"
#include "actors/ufo_ai.h"
#include "actors/ufo_bullet.h"
#include "platform/core/type_info.h"
#include "pooling/wreck_ring.h"

namespace zuvo {

void registerActorComponents(ComponentRegistry& registry) {
  registry.add<CarAINavmeshPool>();
  registry.add<CarAINavmeshPoolWaypoints>();
  registry.add<CarAINavmesh>();
  registry.add<DestinationCS>();
  registry.add<AmbientPolice>();
  registry.add<CarAIIce>();  // the ice rammer
  // Flying and rail actors.
  registry.add<UfoAI>();
  registry.add<UfoBulletCS>();
  registry.add<TrainCtrl>();
  registry.add<BigPlaneCtrl>();
  registry.add<AirplaneFlyCS>();
  registry.add<FlyingCreature>();
  registry.add<BirdFlyer>();
  // The wreck rings the pursuers leave their wrecks in.
  registry.add<Hylyt>();
  registry.add<HylytCivilian>();
  registry.add<HylytSwat>();
}

}  // namespace zuvo
