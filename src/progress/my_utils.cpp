/*
 * Builds display texts from numbers and reads colours from hexadecimal text, keeping no state
 * between calls. formattedTime cuts the seconds into three separate fields and pads each through
 * twoDigits; HexToColor reads digit pairs through hexDigit, where -1 marks a character that is no
 * digit.
 */
#include "progress/my_utils.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/text/number_text.h"

namespace zuvo::MyUtils {

namespace {
// At least two digits, as "{0:00}" writes them ("-05" for -5).
std::string twoDigits(int v) {
  const bool negative = v < 0;
  // Widened before negating, because the negative of the lowest int does not fit an int.
  std::string digits = std::to_string(negative ? -static_cast<long long>(v) : static_cast<long long>(v));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string formattedTime(float seconds) {
  const int minutes = ClampedFloatToInt(seconds / 60.0f);
  const int wholeSeconds = ClampedFloatToInt(std::fmod(seconds, 60.0f));
  // Fields are cut, not rounded, so no carry is needed: 59.999 gives "00:59.99".
  const int hundredths = ClampedFloatToInt((seconds - std::floor(seconds)) * 100.0f);
  return twoDigits(minutes) + ":" + twoDigits(wholeSeconds) + "." + twoDigits(hundredths);
}

std::string floatToTimecodeString(float seconds) { return formattedTime(seconds); }

std::string formattedDistance(float meters) {
  if (meters < 1000.0f) return formatFloat(meters) + " meters";
  // Rounding to whole metres first limits the result to three decimals: 1234.6 becomes 1235, then
  // 1.235.
  return formatFloat(RoundHalfEven(meters) / 1000.0f) + " km";
}

Color HexToColor(std::string_view hex) {
  int channel[3] = {0, 0, 0};
  for (size_t i = 0; i < 3; ++i) {
    // Pair i needs 2 * i + 2 characters, so a four-character text fails at the third pair.
    // Characters after the sixth are ignored.
    const int hi = hex.size() > 2 * i + 1 ? hexDigit(hex[2 * i]) : -1;
    const int lo = hex.size() > 2 * i + 1 ? hexDigit(hex[2 * i + 1]) : -1;
    if (hi < 0 || lo < 0) {
      log::warn("utils", "'" + std::string(hex) + "' is not an RRGGBB colour; using black");
      return Color::black();
    }
    channel[i] = hi * 16 + lo;
  }
  return {channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, 1.0f};
}

std::string strCleanUp(std::string_view text) {
  // A blank before every capital that follows a word character ("HeavyVan" -> "Heavy Van").
  auto isWord = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    // A capital after a blank gets no second one, but a run of capitals is split: "ABC" becomes "A
    // B C".
    if (i > 0 && text[i] >= 'A' && text[i] <= 'Z' && isWord(text[i - 1])) out += ' ';
    out += text[i];
  }
  return out;
}

std::string intToAscii(int code) {
  if (code < 0 || code > 127) return {};
  return std::string(1, static_cast<char>(code));
}

void Testing(std::string_view text) { log::info("utils", "MyUtils.Testing says: " + std::string(text)); }

}  // namespace zuvo::MyUtils
