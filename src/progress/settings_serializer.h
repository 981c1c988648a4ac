#pragma once
// Stores a value in the stored settings as Base64 text (standard alphabet,
// padded) of its versioned record, so the same text reads back on every
// machine; it is also what the cloud save moves between devices. Loading never
// throws: bad Base64, truncation, trailing bytes, another record type or
// version and bad values all give a failure with its reason.
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "platform/text/base64.h"
#include "progress/save_codec.h"

namespace zuvo::SettingsSerializer {

template <class T>
RecordResult<std::string> ToText(const T& value) {
  auto bytes = SaveCodec<T>::encode(value);
  if (!bytes) return RecordResult<std::string>::failure(bytes.error());
  return RecordResult<std::string>::success(base64::encode(bytes.value()));
}

template <class T>
RecordResult<T> FromText(std::string_view text) {
  const auto bytes = base64::decode(text);
  if (!bytes) return RecordResult<T>::failure("not Base64 text");
  return SaveCodec<T>::decode(*bytes);
}

// False (logged) when the value cannot be written; the key then keeps its
// previous text.
template <class T>
bool Save(std::string_view key, const T& value) {
  auto text = ToText(value);
  if (!text) {
    log::error("progress", "cannot save '" + std::string(key) + "': " + text.error());
    return false;
  }
  Engine::current().settings().setString(key, text.value());
  return true;
}

// T's default value when the key is absent.
template <class T>
RecordResult<T> Load(std::string_view key) {
  SettingsStore& settings = Engine::current().settings();
  if (!settings.hasKey(key)) return RecordResult<T>::success(T{});
  if (settings.typeOf(key) != SettingType::String) {
    return RecordResult<T>::failure("'" + std::string(key) + "' does not hold text");
  }
  return FromText<T>(settings.getString(key));
}

}  // namespace zuvo::SettingsSerializer
