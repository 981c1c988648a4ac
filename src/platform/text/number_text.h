#pragma once
// Numbers to and from text without the C locale (std::from_chars / std::to_chars).
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

// The whole of `text` as a decimal int: an optional sign ('-' or '+') and
// digits, nothing else (no blanks). Nullopt when malformed or out of range.
std::optional<int> parseInt(std::string_view text);

// The whole of `text` as a float: decimal or scientific form with an optional
// sign, or "inf"/"infinity"/"nan" in any case (so the output of the
// formatters below reads back). Nullopt when malformed or out of float range.
std::optional<float> parseFloat(std::string_view text);

// The form players see: 7 significant digits, trailing zeros dropped, plain
// notation for decimal exponents -4..6, otherwise "1.234568E+07" / "1E-05".
// So 0.6f * 100 gives "60", 12.2f "12.2", 40.f "40". NaN gives "NaN",
// infinities "Infinity" / "-Infinity"; negative zero prints as "0".
std::string formatFloat(float value);

// The shortest text that reads back (through parseFloat or any correct
// parser) to exactly the same float, for machine-readable output. NaN and
// infinities as in formatFloat; negative zero keeps its sign ("-0").
std::string formatFloatShortest(float value);

}  // namespace zuvo
