/*
 * Converts bytes to padded Base64 text and back, working in groups of three bytes and four
 * characters joined in one 24-bit number. Encoding cuts that number into 6-bit indexes into the
 * alphabet. Decoding classifies each character through a table built at compile time, fills a
 * group, checks its padding and spare bits, then emits its bytes.
 */
#include "platform/text/base64.h"

#include <array>

namespace zuvo::base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSkip = -3;
constexpr std::int8_t kBad = -1;

// Has an entry for each byte value, so no lookup needs a range check. Entries 0 to 63 are data
// ('A' is 0, '/' is 63); the negative ones are the markers above.
constexpr std::array<std::int8_t, 256> makeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = kBad;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  table['='] = kPad;
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[c] = kSkip;
  return table;
}
constexpr auto kTable = makeTable();

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Four characters per started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
    const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Absent bytes count as zero: "M" gives "TQ==" and "Ma" gives "TWE=".
    const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::string encode(std::string_view bytes) {
  return encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t quad[4];
  int filled = 0;    // characters in the current group of four
  int padding = 0;   // '=' seen; only more '=' or whitespace may follow
  for (const char ch : text) {
    const std::int8_t v = kTable[static_cast<unsigned char>(ch)];
    if (v == kSkip) continue;
    if (v == kBad) return std::nullopt;
    if (v == kPad) {
      // Padding may only fill the third and fourth place of the last group.
      if (filled < 2) return std::nullopt;
      ++padding;
      ++filled;
    } else {
      // Rejects data after padding, as in "TQ=A".
      if (padding > 0) return std::nullopt;
      quad[filled++] = static_cast<std::uint32_t>(v);
    }
    if (filled < 4) continue;
    filled = 0;
    // Places taken by '=' were not written in `quad`, so only this many entries may be read.
    const int dataChars = 4 - padding;
    const std::uint32_t n = (quad[0] << 18) | (quad[1] << 12) |
                            (dataChars > 2 ? quad[2] << 6 : 0) | (dataChars > 3 ? quad[3] : 0);
    // The bits below the last whole byte must be zero in the canonical form.
    if (padding == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    // One '=' leaves two whole bytes, so the lowest eight bits must be clear. With two, "TR=="
    // gives 0x4D1000 and fails the check above.
    if (padding == 1 && (n & 0xFF) != 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (dataChars > 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (dataChars > 3) out.push_back(static_cast<std::uint8_t>(n));
    if (padding > 0) padding = 3;  // group closed: nothing but whitespace may follow
  }
  // An unfinished group, such as "TQ" without its padding, is malformed.
  if (filled != 0) return std::nullopt;
  return out;
}

}  // namespace zuvo::base64
