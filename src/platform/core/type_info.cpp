/*
 * Looks up message handlers and fields in a class description and keeps the list of component
 * types by name. The registry stores pointers, so a registered TypeInfo must outlive its use
 * there.
 */
#include "platform/core/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/log.h"

namespace zuvo {

// Binary search, valid only while messages is in the order sortMessages() sets. lower_bound may
// stop at a larger id, hence the equality check.
const MessageHandler* TypeInfo::findMessage(MessageId id) const {
  auto it = std::lower_bound(messages.begin(), messages.end(), id,
                             [](const MessageHandler& h, MessageId v) { return h.id.value() < v.value(); });
  return it != messages.end() && it->id == id ? &*it : nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

void detail::sortMessages(std::vector<MessageHandler>& messages) {
  std::sort(messages.begin(), messages.end(),
            [](const MessageHandler& a, const MessageHandler& b) { return a.id.value() < b.id.value(); });
}

std::string demangledName(const char* mangled) {
  int status = 0;
  char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : mangled;
  std::free(text);
  // Drop namespaces: the registry knows types by their plain class name.
  size_t colon = out.rfind("::");
  // zuvo::Light becomes Light. Template names stay whole, because the last :: may lie inside their
  // arguments.
  if (colon != std::string::npos && out.find('<') == std::string::npos) out = out.substr(colon + 2);
  return out;
}

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

// Adding the same description again does nothing; a different one with a name already taken is
// logged and dropped, so the first keeps the name.
void ComponentRegistry::addInfo(const TypeInfo& info) {
  for (const TypeInfo* t : types_) {
    if (t == &info) return;
    if (t->name == info.name) {
      log::error("registry", "two component types are named '" + info.name + "'");
      return;
    }
  }
  types_.push_back(&info);
}

const TypeInfo* ComponentRegistry::find(std::string_view typeName) const {
  for (const TypeInfo* t : types_)
    if (t->name == typeName) return t;
  return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const TypeInfo* t : types_) out.push_back(t->name);
  return out;
}

}  // namespace zuvo
