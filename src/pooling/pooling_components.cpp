#include "pooling/pooling_components.h"

#include "platform/core/type_info.h"

namespace zuvo {

void registerPoolingComponents(ComponentRegistry& /*registry*/) {}

}  // namespace zuvo
