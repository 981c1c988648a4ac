/*
 * Looks up named text and addresses in a settings file that is parsed once, and hands checked
 * addresses to the system. openAddress() goes through buildAddress(), so both the lookup and the
 * address check come before anything is opened or recorded.
 */
#include "platform/os/open_address.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json_text.h"

namespace zuvo::os {
namespace {
bool g_recordOnly = false;
std::vector<std::string> g_recorded;

// Read on first use and kept for the run, so later edits to the file are not seen. A missing file
// gives an empty object without a log entry; a malformed one is logged once.
const nlohmann::json& buildSettings() {
  static const nlohmann::json settings = [] {
    auto text = readFile(assetRoot() + "/build_settings.json");
    if (!text) return nlohmann::json::object();
    std::string why;
    std::optional<nlohmann::json> j = parseJsonText(*text, why);
    if (!j || !j->is_object()) {
      log::error("os", "build_settings.json is not a JSON object" + (j ? "" : " (" + why + ")") +
                           "; no addresses can be opened");
      return nlohmann::json::object();
    }
    return std::move(*j);
  }();
  return settings;
}
}  // namespace

// The scheme must be lower case. A third slash straight after it means there is no host, so that
// is refused.
bool isSafeWebAddress(std::string_view a) {
  std::string_view rest;
  if (a.substr(0, 8) == "https://") rest = a.substr(8);
  else if (a.substr(0, 7) == "http://") rest = a.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/') return false;
  // The unsigned type matters: as signed chars, bytes from 0x80 up would be negative and fail the
  // blank test, refusing UTF-8 text.
  for (unsigned char c : a) {
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') return false;
  }
  return true;
}

std::optional<std::string> buildAddress(std::string_view key) {
  const auto& settings = buildSettings();
  auto addresses = settings.find("addresses");
  if (addresses == settings.end() || !addresses->is_object()) return std::nullopt;
  auto it = addresses->find(std::string(key));
  if (it == addresses->end() || !it->is_string()) return std::nullopt;
  std::string address = it->get<std::string>();
  if (!isSafeWebAddress(address)) {
    log::error("os", "build address '" + std::string(key) + "' is not a plain http(s) address");
    return std::nullopt;
  }
  return address;
}

// Returns the text unchecked, so an address read this way has not passed isSafeWebAddress().
std::optional<std::string> buildSettingText(std::string_view section, std::string_view key) {
  const auto& settings = buildSettings();
  auto group = settings.find(std::string(section));
  if (group == settings.end() || !group->is_object()) return std::nullopt;
  auto it = group->find(std::string(key));
  if (it == group->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool openAddress(std::string_view key) {
  auto address = buildAddress(key);
  if (!address) {
    log::warn("os", "no address named '" + std::string(key) + "' in the build settings");
    return false;
  }
  // Recording comes after the lookup, so a headless run fails on the same bad keys as a windowed
  // one.
  if (g_recordOnly) {
    g_recorded.push_back(*address);
    return true;
  }
  if (SDL_OpenURL(address->c_str()) != 0) {
    log::warn("os", "the system could not open " + *address + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void setRecordOnly(bool recordOnly) { g_recordOnly = recordOnly; }
const std::vector<std::string>& recordedAddresses() { return g_recorded; }
void clearRecordedAddresses() { g_recorded.clear(); }

}  // namespace zuvo::os
