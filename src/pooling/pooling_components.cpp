/*
 * Adds the pooling components to the registry it is given, one call per class, and keeps no state
 * of its own.
 */
#include "pooling/pooling_components.h"

#include "platform/core/type_info.h"
#include "pooling/civilian_pooler.h"
#include "pooling/current_visibility.h"
#include "pooling/object_destroyer.h"
#include "pooling/object_pooler.h"
#include "pooling/obstacle_spawnpoint.h"
#include "pooling/pool_manager.h"
#include "pooling/pooleri.h"
#include "pooling/spawner_rally_cs.h"
#include "pooling/stage_pooler.h"
#include "pooling/stage_populate.h"

namespace zuvo {

// A new component of this folder needs its header included above and its own add line here.
void registerPoolingComponents(ComponentRegistry& registry) {
  registry.add<PoolManager>();
  registry.add<Pooleri>();
  registry.add<ObjectPooler>();
  registry.add<CivilianPooler>();
  registry.add<StagePooler>();
  registry.add<StagePopulate>();
  registry.add<ObjectDestroyer>();
  registry.add<CurrentVisibility>();
  registry.add<ObstacleSpawnpoint>();
  registry.add<SpawnerRallyCS>();
}

}  // namespace zuvo
