/*
 * Builds the members of a JSON object as text in one growing string. Each add goes through key(),
 * which writes the separator and the quoted name, then appends its value and returns the writer
 * for chaining. Repeated names are not detected.
 */
#include "platform/text/json_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/text/number_text.h"
#include "platform/text/utf8.h"

namespace zuvo {

namespace {
// Length of the UTF-8 sequence a lead byte starts (0: not a lead byte).
size_t sequenceLength(unsigned char lead) {
  // C0 and C1 could only start overlong forms, and bytes above F4 would lead past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}
}  // namespace

std::string JsonObjectWriter::quote(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // Text from stored settings may be any bytes: a broken sequence becomes
      // U+FFFD so every line stays valid JSON.
      const size_t n = sequenceLength(c);
      if (n > 0 && i + n <= text.size() && utf8::isValid(text.substr(i, n))) {
        out.append(text.substr(i, n));
        // The loop's own increment steps over the last byte.
        i += n - 1;
      } else {
        out += "\\ufffd";
      }
      continue;
    }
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

// The text goes in unquoted and unchecked, so the caller must pass one complete JSON value.
JsonObjectWriter& JsonObjectWriter::addRaw(std::string_view k, std::string_view json) {
  key(k);
  body_ += json;
  return *this;
}

}  // namespace zuvo
