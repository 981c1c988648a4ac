#pragma once
// Strict UTF-8 both ways: shortest forms only, no surrogates (U+D800..U+DFFF),
// nothing above U+10FFFF, no truncated sequences. All functions are total:
// invalid input gives false / std::nullopt, never an exception.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo::utf8 {

// True when every byte of `text` belongs to a well-formed sequence.
bool isValid(std::string_view text);

// The code points of `text`, or nullopt when it is not valid UTF-8.
std::optional<std::u32string> decode(std::string_view text);

// Appends the UTF-8 form of `cp` to `out`. Returns false (and appends nothing)
// for a surrogate or a value above U+10FFFF.
bool appendCodePoint(std::string& out, char32_t cp);

// The UTF-8 form of `codePoints`, or nullopt when one of them cannot be encoded.
std::optional<std::string> encode(std::u32string_view codePoints);

// `text` without one leading byte-order mark (EF BB BF), if it has one.
std::string_view stripBom(std::string_view text);

// Number of code points, or nullopt when `text` is not valid UTF-8.
std::optional<std::size_t> codePointCount(std::string_view text);

}  // namespace zuvo::utf8
