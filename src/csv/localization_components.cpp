#include "csv/localization_components.h"

#include "platform/core/type_info.h"

namespace zuvo {

void registerLocalizationComponents(ComponentRegistry& /*registry*/) {}

}  // namespace zuvo
