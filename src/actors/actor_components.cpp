/*
 * Adds the actor component types to the registry the caller passes in, with one call per type in a
 * straight run that has no condition or early return. The code keeps no state of its own, so
 * whatever is registered lives in the caller's registry. The wreck ring types are added in the
 * same pass as the pursuers that leave wrecks in them.
 */
#include "actors/actor_components.h"

#include "actors/airplane_fly.h"
#include "actors/ambient_police.h"
#include "actors/big_plane_ctrl.h"
#include "actors/bird_flyer.h"
#include "actors/bullet_cs.h"
#include "actors/bullet_destroy_script.h"
#include "actors/bullet_fire_script.h"
#include "actors/car_ai_ice.h"
#include "actors/car_ai_navmesh.h"
#include "actors/car_ai_rad.h"
#include "actors/car_ai_navmesh_pool.h"
#include "actors/car_ai_navmesh_pool_waypoints.h"
#include "actors/civilian_ai.h"
#include "actors/desert_npc_ctrl.h"
#include "actors/desert_npc_texture.h"
#include "actors/cemetery_zombies.h"
#include "actors/destination_cs.h"
#include "actors/flying_creature.h"
#include "actors/spawn_system.h"
#include "actors/spawner_civilian.h"
#include "actors/rocket_cs.h"
#include "actors/tank_ctrl.h"
#include "actors/tank_gun.h"
#include "actors/tank_spawn.h"
#include "actors/train_ctrl.h"
#include "actors/ufo_ai.h"
#include "actors/turret_sweep.h"
#include "actors/ufo_bullet.h"
#include "actors/zombie_ctrl.h"
#include "actors/zombie_spawn_cs.h"
#include "platform/core/type_info.h"
#include "pooling/wreck_ring.h"

namespace zuvo {

// Nothing here discovers types by itself: each one is a template argument fixed at compile time,
// so a new actor component needs its header included above and its own line in this list. A type
// appears only once; keep it so when adding to a group.
void registerActorComponents(ComponentRegistry& registry) {
  registry.add<CarAINavmeshPool>();
  registry.add<CarAINavmeshPoolWaypoints>();
  registry.add<CarAINavmesh>();
  registry.add<DestinationCS>();
  registry.add<AmbientPolice>();
  // Bystanders.
  registry.add<CivilianAI>();
  registry.add<SpawnerCivilian>();
  registry.add<SpawnSystem>();
  // Rammers and desert racers.
  registry.add<CarAIRad>();
  registry.add<DesertNPCCtrl>();
  registry.add<DesertNPCTexture>();
  registry.add<CarAIIce>();  // the ice rammer
  // Flying and rail actors.
  registry.add<UfoAI>();
  registry.add<UfoBulletCS>();
  registry.add<TrainCtrl>();
  registry.add<BigPlaneCtrl>();
  registry.add<AirplaneFlyCS>();
  registry.add<FlyingCreature>();
  registry.add<BirdFlyer>();
  // Zombies and their spawners.
  registry.add<ZombieCtrl>();
  registry.add<CemeteryZombies>();
  registry.add<ZombieSpawnCS>();
  // Tanks, guns and what they fire.
  registry.add<TankCtrl>();
  registry.add<TankGun>();
  registry.add<TankSpawn>();
  registry.add<BulletCS>();
  registry.add<BulletFireScript>();
  registry.add<BulletDestroyScript>();
  registry.add<TurretSweep>();
  registry.add<RocketCS>();
  // The wreck rings the pursuers leave their wrecks in.
  registry.add<Hylyt>();
  // An add covers only the type it names, so the line for Hylyt does not bring in this one or
  // HylytSwat.
  registry.add<HylytCivilian>();
  registry.add<HylytSwat>();
}

}  // namespace zuvo
