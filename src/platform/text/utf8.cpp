/*
 * One strict decoder, decodeNext, backs validation, counting and decoding, so the three agree on
 * what is well formed. Encoding goes the other way through appendCodePoint, which refuses the same
 * surrogates and out-of-range values. The decoding loops stop at the first bad sequence and give
 * no partial result.
 */
#include "platform/text/utf8.h"

namespace zuvo::utf8 {
namespace {

// Lies above 0x10FFFF, so no decoded code point can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the sequence starting at text[pos] and advances pos past it.
// Returns kInvalid (pos unchanged) for a malformed, overlong, surrogate,
// out-of-range or truncated sequence.
char32_t decodeNext(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The caller must pass pos < text.size(), as both loops below do, because this byte is read
  // without a check.
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  if (b0 >= 0xC2 && b0 <= 0xDF) {  // 0xC0, 0xC1 would only give overlong forms
    length = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    return kInvalid;  // stray continuation byte or a lead byte never used
  }
  if (text.size() - pos < length) return kInvalid;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return kInvalid;
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800, ED A0 80 to the
  // surrogate 0xD800, and F4 90 80 80 to 0x110000.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
  pos += length;
  return cp;
}

}  // namespace

bool isValid(std::string_view text) { return codePointCount(text).has_value(); }

std::optional<std::u32string> decode(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is enough room and the string never
  // regrows.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = decodeNext(text, pos);
    if (cp == kInvalid) return std::nullopt;
    out.push_back(cp);
  }
  return out;
}

bool appendCodePoint(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 splits into 3 and 0x29, which gives C3 A9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return true;
}

std::optional<std::string> encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) {
    if (!appendCodePoint(out, cp)) return std::nullopt;
  }
  return out;
}

std::string_view stripBom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // substr shortens its range at the end of the text, so texts under three bytes compare unequal.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

std::optional<std::size_t> codePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    if (decodeNext(text, pos) == kInvalid) return std::nullopt;
  }
  return count;
}

}  // namespace zuvo::utf8
