#pragma once
// Opens an outside address in the browser. Only addresses named in the build
// settings (assets/build_settings.json, "addresses") can be opened, and only
// http(s) ones without blanks or control characters; they go to SDL_OpenURL,
// never through a shell. Headless runs record the request instead.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::os {

// The address stored under `key` in the build settings, if it is a safe http(s) address.
std::optional<std::string> buildAddress(std::string_view key);
// True for "http://..." or "https://..." with a host and no blank, quote or control character.
bool isSafeWebAddress(std::string_view address);

// Opens the build-settings address under `key`; false (logged) when the key
// is unknown, the address unsafe or the system refused.
bool openAddress(std::string_view key);

// The text under `section`.`key` of the build settings (advert unit ids, say), if any.
std::optional<std::string> buildSettingText(std::string_view section, std::string_view key);

// Headless runs and tests: addresses are recorded here instead of opened.
void setRecordOnly(bool recordOnly);
const std::vector<std::string>& recordedAddresses();
void clearRecordedAddresses();

}  // namespace zuvo::os
