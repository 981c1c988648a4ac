#include "actors/actor_components.h"

#include "platform/core/type_info.h"

namespace zuvo {

void registerActorComponents(ComponentRegistry& /*registry*/) {}

}  // namespace zuvo
