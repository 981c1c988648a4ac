/*
 * Text becomes a number only when the whole of it parses, and floats become text in one of two
 * styles. parseInt and parseFloat share one template over std::from_chars. formatFloat rounds
 * through a scientific rendering, lays the digits out by hand and reads the exponent back through
 * that same template, while formatFloatShortest keeps the library's shortest form. Both formatters
 * handle NaN and infinities first.
 */
#include "platform/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace zuvo {
namespace {

// from_chars takes no leading '+'; accept one in front of a digit or '.'.
std::string_view dropPlus(std::string_view text) {
  // The second character is checked so that "+-5" keeps its '+' and is refused; without this it
  // would parse as -5.
  if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  text = dropPlus(text);
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

const char* nonFinite(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return nullptr;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }

std::string formatFloat(float value) {
  if (const char* special = nonFinite(value)) return special;
  if (value == 0) return "0";
  // Seven significant digits of the float's exact value, as d.dddddde±x.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t ePos = sci.find('e');
  const bool negative = sci[0] == '-';
  std::string digits;  // the seven digits, without sign and point
  for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The exponent text carries a sign, as in "+07", which from_chars alone would reject. parseWhole
  // drops the '+' and gives 7.
  const int exponent = parseWhole<int>(sci.substr(ePos + 1)).value_or(0);

  std::string out = negative ? "-" : "";
  if (exponent >= -4 && exponent <= 6) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      // 40.f arrives as digits "4" with exponent 1, so two integer digits are needed and one zero
      // is appended. 12.2f arrives as "122" with exponent 1 and splits into "12" and "2".
      const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, intDigits);
        out += '.';
        out += digits.substr(intDigits);
      }
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  const int magnitude = std::abs(exponent);
  out += exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

std::string formatFloatShortest(float value) {
  if (const char* special = nonFinite(value)) return special;
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace zuvo
