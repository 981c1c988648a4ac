/*
 * Decodes UTF-8 in one pass: the lead byte sets how many continuation bytes must follow and the
 * smallest value that length may encode. The by-value overload wraps the one that fills a caller's
 * string.
 */
#include "platform/render/utf8.h"

namespace zuvo::render {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  decodeUtf8(s, out);
  return out;
}

void decodeUtf8(std::string_view s, std::u32string& out) {
  out.clear();
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t cp;
    char32_t minimum;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacementCharacter);  // stray continuation or invalid lead byte
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: E2 82 AC gives 2, then 2 * 64 + 2 = 130, then 130 *
      // 64 + 44 = 8364, which is U+20AC.
      cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacementCharacter);
      i = j;  // resume at the first byte that did not belong (j > i)
      continue;
    }
    out.push_back(cp);
    i = j;
  }
}

}  // namespace zuvo::render
