#pragma once
// Text resources by logical name ("zuvostrings"). The registry
// <assetRoot>/text/resources.json maps each logical name to a file name inside
// <assetRoot>/text/; a name that is not registered is never turned into a path.
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

// The resource's text, valid UTF-8 with a leading byte-order mark removed.
// Nullopt (logged, tag "text") when the name is not registered, the registry
// or the file is missing or malformed, or the content is not UTF-8.
// Reads the registry and the file on every call: load once, keep the result.
std::optional<std::string> loadTextResource(std::string_view name);

}  // namespace zuvo
