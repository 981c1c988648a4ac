/*
 * Resolves a logical name to a file through the JSON registry, then returns that file's text after
 * checking its encoding. loadTextResource() gets the file name from registeredFile() and then
 * reads and checks the file itself. The asset root is looked up on each call, so a changed root
 * takes effect on the next one.
 */
#include "platform/io/text_resources.h"

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json_text.h"
#include "platform/text/utf8.h"

namespace zuvo {
namespace {

constexpr std::string_view kTag = "text";

// The registered file name for `name`, or nullopt (logged).
std::optional<std::string> registeredFile(const std::string& textFolder, std::string_view name) {
  const std::string registryPath = textFolder + "/resources.json";
  const std::optional<std::string> registryText = readFile(registryPath);
  if (!registryText) {
    log::error(kTag, "no text resource registry at " + registryPath);
    return std::nullopt;
  }
  std::string why;
  const std::optional<nlohmann::json> parsed = parseJsonText(*registryText, why);
  if (!parsed || !parsed->is_object()) {
    // A reason is added only when parsing failed; valid JSON of another kind, such as an array, is
    // reported without one.
    log::error(kTag, registryPath + " is not a JSON object" + (parsed ? "" : " (" + why + ")"));
    return std::nullopt;
  }
  const nlohmann::json& registry = *parsed;
  const auto entry = registry.find(std::string(name));
  if (entry == registry.end()) {
    log::error(kTag, "no text resource named \"" + std::string(name) + "\" in " + registryPath);
    return std::nullopt;
  }
  // The name is appended to the text folder, so one with a slash or ".." is refused before it can
  // lead outside.
  if (!entry->is_string() || !isPlainFileName(entry->get_ref<const std::string&>())) {
    log::error(kTag, "text resource \"" + std::string(name) + "\" in " + registryPath +
                         " must map to a plain file name");
    return std::nullopt;
  }
  return entry->get<std::string>();
}

}  // namespace

std::optional<std::string> loadTextResource(std::string_view name) {
  const std::string textFolder = assetRoot() + "/text";
  const std::optional<std::string> file = registeredFile(textFolder, name);
  if (!file) return std::nullopt;
  const std::string path = textFolder + "/" + *file;
  std::optional<std::string> content = readFile(path);
  if (!content) {
    log::error(kTag, "text resource \"" + std::string(name) + "\" is missing: " + path);
    return std::nullopt;
  }
  const std::string_view text = utf8::stripBom(*content);
  if (!utf8::isValid(text)) {
    log::error(kTag, "text resource \"" + std::string(name) + "\" is not valid UTF-8: " + path);
    return std::nullopt;
  }
  // The view points into content, so its size is taken before the erase shifts the bytes: the
  // difference is 3 with a byte-order mark and 0 without. Do not use the view afterwards.
  content->erase(0, content->size() - text.size());
  return content;
}

}  // namespace zuvo
