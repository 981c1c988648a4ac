/*
 * Adds the stage's component classes to the registry it is given, in one straight run without
 * conditions, so the same calls are made whatever the settings or the mode. A class that a mode
 * has no use for is added all the same and withdraws by itself later, as LamppuPreset does in its
 * Awake.
 */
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
#include "stage/cam_bg_col.h"
#include "stage/destroy_soon_cs.h"
#include "stage/prop_components.h"
#include "stage/mesh_settings.h"
#include "stage/obstacle.h"
#include "stage/random_color_change.h"
#include "stage/random_mesh.h"
#include "stage/random_texture.h"
#include "stage/resolution_preset.h"
#include "stage/set_texture.h"
#include "stage/sky_select.h"
#include "stage/swap_textures.h"
#include "stage/visi_check_cs.h"
#include "stage/weather_preset.h"

namespace zuvo {

void registerStageComponents(ComponentRegistry& registry) {
  registry.add<DestroySoonCS>();
  registry.add<Destroy10>();
  registry.add<MeshSettings>();
  registry.add<Obstacle>();
  registry.add<VisiCheckCS>();
  // Passes the same registry on, so one call of this function runs the prop registration too.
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
  // Weather, light and sky.
  registry.add<SkyboxSelect>();
  registry.add<SetTexture>();
  registry.add<LamppuPreset>();
  registry.add<CamBGCol>();
  registry.add<RandomTexture>();
  registry.add<RandomMesh>();
  registry.add<RandomColorChangeCS>();
  registry.add<SwapTextures>();
  registry.add<ResolutionPreset>();
}

}  // namespace zuvo
