/*
 * Reads one float setting and checks it before use, with 0 for a missing key as well.
 */
#include "progress/stored_time.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "platform/text/number_text.h"

namespace zuvo {

float readStoredTime(std::string_view key) {
  const float t = Engine::current().settings().getFloat(key, 0.0f);
  // Infinity would pass the sign test alone, so finiteness is tested too.
  if (std::isfinite(t) && t >= 0.0f) return t;
  log::warn("progress", "stored time '" + std::string(key) + "' is " + formatFloat(t) + "; reading it as 0");
  return 0.0f;
}

}  // namespace zuvo
