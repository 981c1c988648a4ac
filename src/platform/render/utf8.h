#pragma once
// UTF-8 to code points for text meshes. Malformed input (bad lead or
// continuation bytes, overlong forms, surrogates, values past U+10FFFF)
// becomes U+FFFD, one per bad sequence, so text never breaks. O(bytes).
#include <string>
#include <string_view>

namespace zuvo::render {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);
// The same into `out` (replaced), reusing its storage.
void decodeUtf8(std::string_view text, std::u32string& out);

}  // namespace zuvo::render
