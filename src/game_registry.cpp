#include "game_registry.h"

#include "platform/core/type_info.h"

namespace zuvo {

void registerGameComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::instance();
  // Engine and game component types are added here as they are written.
}

}  // namespace zuvo
