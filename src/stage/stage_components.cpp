#include "stage/stage_components.h"

#include "platform/core/type_info.h"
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
}

}  // namespace zuvo
