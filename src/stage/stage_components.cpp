#include "stage/stage_components.h"

#include "platform/core/type_info.h"
#include "stage/arena_rotator.h"
#include "stage/blocker.h"
#include "stage/funny_car_tolppa.h"
#include "stage/hockey_goal.h"
#include "stage/ice_counter_cs.h"
#include "stage/ice_drop_cs.h"
#include "stage/kiekko_cs.h"
#include "stage/maalilamppu.h"
#include "stage/platform_mover_cs.h"
#include "stage/speed_radar_cs.h"
#include "stage/destroy_soon_cs.h"
#include "stage/prop_components.h"
#include "stage/mesh_settings.h"
#include "stage/obstacle.h"
#include "stage/visi_check_cs.h"

namespace zuvo {

void registerStageComponents(ComponentRegistry& registry) {
  registry.add<DestroySoonCS>();
  registry.add<Destroy10>();
  registry.add<MeshSettings>();
  registry.add<Obstacle>();
  registry.add<VisiCheckCS>();
  registerPropComponents(registry);
  // Stage mechanics: the rink, the frozen lake, the radar, movers and blockers.
  registry.add<KiekkoCS>();
  registry.add<HockeyGoal>();
  registry.add<Maalilamppu>();
  registry.add<IceCounterCS>();
  registry.add<IceDropCS>();
  registry.add<SpeedRadarCS>();
  registry.add<PlatformMoverCS>();
  registry.add<ArenaRotator>();
  registry.add<FunnyCarTolppa>();
  registry.add<Blocker>();
}

}  // namespace zuvo
