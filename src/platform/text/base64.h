#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding.
// Decoding skips ASCII whitespace and rejects everything else: characters
// outside the alphabet, misplaced or missing padding, a length that is not a
// multiple of four, and non-zero bits left over in the last character.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::base64 {

std::string encode(std::span<const std::uint8_t> bytes);
std::string encode(std::string_view bytes);

// The decoded bytes, or nullopt for malformed input. Empty input gives an
// empty result.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace zuvo::base64
