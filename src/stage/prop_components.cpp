/*
 * Adds fifteen component types, among them props, explosion effects and removal timers, to the
 * registry the caller passes in.
 */
#include "stage/prop_components.h"

#include "platform/core/type_info.h"
#include "stage/add_explo_force.h"
#include "stage/add_force_cs.h"
#include "stage/breakable.h"
#include "stage/car_exploder.h"
#include "stage/destroy_timers.h"
#include "stage/explodable.h"
#include "stage/explosion_cs.h"
#include "stage/house_exploder_cs.h"
#include "stage/land_fall.h"
#include "stage/pleksi_cs.h"
#include "stage/set_fire_on_collision_cs.h"
#include "stage/spawn_on_collision_cs.h"
#include "stage/truck_exploder.h"
#include "stage/tukkikasa.h"

namespace zuvo {

// Each type is a template argument, so a new entry needs its header included above as well as its
// line here. Other stage components, such as KiekkoCS and Obstacle, are not added by this
// function.
void registerPropComponents(ComponentRegistry& registry) {
  registry.add<Explodable>();
  registry.add<Breakable>();
  registry.add<CarExploder>();
  registry.add<TruckExploder>();
  registry.add<PleksiCS>();
  registry.add<LandFall>();
  registry.add<Tukkikasa>();
  registry.add<ExplosionCS>();
  registry.add<AddExploForce>();
  registry.add<HouseExploderCS>();
  registry.add<AddForceCS>();
  registry.add<SetFireOnCollisionCS>();
  registry.add<SpawnOnCollisionCS>();
  registry.add<DestroyDelay>();
  registry.add<DestroyTimer>();
}

}  // namespace zuvo
