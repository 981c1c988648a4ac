/*
 * Reads two switches from the current engine's settings on each call; zero and negative values
 * count as off.
 */
#include "common/stored_switches.h"

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

bool zuvocalypseOn() { return Engine::current().settings().getInt(keys::kZuvocalypse) > 0; }
bool weatherOptionOn() { return Engine::current().settings().getInt(keys::kWeatherChanges) > 0; }

}  // namespace zuvo
