/*
 * Interns message names in one table shared by the whole program, which maps text to an id and the
 * id back to its text, and tells which kind of value a message argument holds.
 */
#include "platform/core/message.h"

#include <deque>
#include <unordered_map>

namespace zuvo {
namespace {
struct NameTable {
  std::unordered_map<std::string, uint32_t> ids;
  std::deque<std::string> names{""};  // deque: references stay valid as it grows
};
NameTable& table() {
  static NameTable t;
  return t;
}
}  // namespace

MessageId::MessageId(std::string_view name) {
  auto& t = table();
  auto it = t.ids.find(std::string(name));
  if (it != t.ids.end()) {
    value_ = it->second;
    return;
  }
  // The list starts with one empty entry, so the first new name gets id 1.
  value_ = static_cast<uint32_t>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), value_);
}

const std::string& MessageId::name() const { return table().names[value_]; }

// MessageKind must list its values in the same order as the alternatives of MessageArg.
MessageKind kindOf(const MessageArg& arg) { return static_cast<MessageKind>(arg.index()); }

const char* kindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::None: return "none";
    case MessageKind::Int: return "int";
    case MessageKind::Float: return "float";
    case MessageKind::Bool: return "bool";
    case MessageKind::String: return "string";
    case MessageKind::Object: return "object";
  }
  return "?";
}

}  // namespace zuvo
