/*
 * Filters repeated warnings through one process-wide set of keys.
 */
#include "platform/render/render_log.h"

#include <set>

#include "platform/core/log.h"

namespace zuvo::render {
namespace {
// Built on first use; std::less<> lets find() take a string_view without making a string.
std::set<std::string, std::less<>>& seenKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
}  // namespace

void warnOnce(std::string_view key, std::string_view text) {
  auto& keys = seenKeys();
  if (keys.find(key) != keys.end()) return;
  keys.emplace(key);
  log::warn("render", text);
}

void resetWarnOnce() { seenKeys().clear(); }

}  // namespace zuvo::render
