/*
 * Sends a named operation with its argument as a message to the object "GPManager", or only logs
 * the operation when no such object is found.
 */
#include "menus/services_by_name.h"

#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo {

void callGameServices(std::string_view operation, MessageArg arg) {
  if (GameObject* services = Engine::current().find("GPManager")) {
    services->sendMessage(operation, std::move(arg));
  } else {
    log::info("menus", "'" + std::string(operation) + "' has no receiver yet: no object named GPManager");
  }
}

}  // namespace zuvo
