/*
 * Text is decoded to code points, each is mapped on its own, and the result is encoded again. One
 * code point always maps to one, so ß, which has no single-letter capital in these ranges, stays.
 * Text that fails to decode is returned unchanged.
 */
#include "platform/text/upper_case.h"

#include <optional>

#include "platform/text/utf8.h"

namespace zuvo {

namespace {
char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ except ÷
  if (c == 0xFF) return 0x178;                                // ÿ
  if (c == 0x17F) return U'S';                                // long s
  if (c == 0x131) return U'I';                                // dotless i
  // Latin Extended-A pairs: capital first, except 0x139..0x148 and 0x179..0x17E.
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  // Without the exclusion of 0x149, its odd value would count as lower case and turn into 0x148.
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x138 && c != 0x149) {
    const bool lower = oddCapitals ? (c % 2 == 0) : (c % 2 == 1);
    if (lower) return c - 1;
  }
  return c;
}
}  // namespace

std::string toUpperText(std::string_view text) {
  std::optional<std::u32string> points = utf8::decode(text);
  if (!points) return std::string(text);
  for (char32_t& c : *points) c = upper(c);
  return utf8::encode(*points).value_or(std::string(text));
}

}  // namespace zuvo
