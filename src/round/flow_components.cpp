#include "round/flow_components.h"

#include "platform/core/type_info.h"

namespace zuvo {

void registerFlowComponents(ComponentRegistry& /*registry*/) {}

}  // namespace zuvo
