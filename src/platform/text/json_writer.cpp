#include "platform/text/json_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/text/number_text.h"

namespace zuvo {

std::string JsonObjectWriter::quote(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void JsonObjectWriter::key(std::string_view k) {
  if (!body_.empty()) body_ += ", ";
  body_ += quote(k) + ": ";
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view k, std::string_view value) {
  key(k);
  body_ += quote(value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view k, int64_t value) {
  key(k);
  body_ += std::to_string(value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view k, uint64_t value) {
  key(k);
  body_ += std::to_string(value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view k, float value) {
  key(k);
  // JSON has no NaN or infinity.
  body_ += std::isfinite(value) ? formatFloatShortest(value) : "null";
  return *this;
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view k, bool value) {
  key(k);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObjectWriter& JsonObjectWriter::addRaw(std::string_view k, std::string_view json) {
  key(k);
  body_ += json;
  return *this;
}

}  // namespace zuvo
