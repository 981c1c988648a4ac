#pragma once
// Writes one flat JSON object for machine-readable output. Floats use the
// shortest text that reads back to the same single-precision value.
#include <cstdint>
#include <string>
#include <string_view>

namespace zuvo {

class JsonObjectWriter {
 public:
  JsonObjectWriter& add(std::string_view key, std::string_view value);
  JsonObjectWriter& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
  JsonObjectWriter& add(std::string_view key, int64_t value);
  JsonObjectWriter& add(std::string_view key, int value) { return add(key, static_cast<int64_t>(value)); }
  JsonObjectWriter& add(std::string_view key, uint64_t value);
  JsonObjectWriter& add(std::string_view key, float value);
  JsonObjectWriter& add(std::string_view key, bool value);
  // A value that is already JSON text (a nested object or array).
  JsonObjectWriter& addRaw(std::string_view key, std::string_view json);
  std::string str() const { return "{" + body_ + "}"; }

  static std::string quote(std::string_view text);

 private:
  void key(std::string_view k);
  std::string body_;
};

}  // namespace zuvo
