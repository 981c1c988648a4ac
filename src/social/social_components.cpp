#include "social/social_components.h"

#include "platform/core/type_info.h"
#include "social/cloud_save.h"

namespace zuvo {

void registerSocialComponents(ComponentRegistry& registry) {
  registry.add<CloudSave>();
}

}  // namespace zuvo
