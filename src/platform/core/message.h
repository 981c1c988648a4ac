#pragma once
// By-name messages: names are interned once into small ids, so a send looks
// handlers up in a per-class table instead of comparing strings.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/handle.h"

namespace zuvo {

class MessageId {
 public:
  constexpr MessageId() = default;
  // Interns `name`; the same text always gives the same id.
  explicit MessageId(std::string_view name);
  uint32_t value() const { return value_; }
  const std::string& name() const;
  bool operator==(const MessageId&) const = default;
  auto operator<=>(const MessageId&) const = default;

 private:
  uint32_t value_ = 0;  // 0 = no name
};

// The optional argument of a message.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, ObjectRef>;

enum class MessageKind { None, Int, Float, Bool, String, Object };
MessageKind kindOf(const MessageArg& arg);
const char* kindName(MessageKind kind);

enum class SendOptions { DontRequireReceiver, RequireReceiver };

}  // namespace zuvo
