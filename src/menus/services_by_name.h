#pragma once
// The game services are reached by name, as the message `operation` to the
// object "GPManager"; until that object exists a call only logs.
#include <string_view>

#include "platform/core/message.h"

namespace zuvo {

void callGameServices(std::string_view operation, MessageArg arg = {});

}  // namespace zuvo
