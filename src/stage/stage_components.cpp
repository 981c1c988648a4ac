#include "stage/stage_components.h"

#include "platform/core/type_info.h"
#include "stage/cam_bg_col.h"
#include "stage/destroy_soon_cs.h"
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
