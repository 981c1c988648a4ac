/*
 * Adds the spawning component types to the caller's registry, one call per type, so that the
 * scene-facing descriptions they carry are registered together.
 */
#include "spawning/spawning_components.h"

#include "platform/core/type_info.h"
#include "spawning/highlight_cs.h"
#include "spawning/meteor_menu_spawner.h"
#include "spawning/set_zuvocalypse.h"
#include "spawning/spawner.h"
#include "spawning/spawner_cs.h"
#include "spawning/tulessa.h"
#include "spawning/xmas_present_destroy_script.h"
#include "spawning/xmas_present_spawn.h"
#include "spawning/zuvocalypse_light.h"
#include "spawning/zuvocalypse_spawner.h"

namespace zuvo {

void registerSpawningComponents(ComponentRegistry& registry) {
  registry.add<SpawnerCS>();
  registry.add<Spawner>();
  registry.add<ZuvocalypseSpawner>();
  registry.add<MeteorMenuSpawner>();
  registry.add<ZuvocalypseLight>();
  registry.add<SetZuvocalypse>();
  registry.add<Tulessa>();
  registry.add<XmasPresentSpawn>();
  registry.add<XmasPresentDestroyScript>();
  // Declared in the same header as XmasPresentDestroyScript, hence no include of its own. The
  // present sends its reward as a message, and this is the type that answers it, so the two belong
  // together.
  registry.add<XmasPresentBonus>();
  registry.add<HighlightCS>();
}

}  // namespace zuvo
