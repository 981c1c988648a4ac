#pragma once
// Capitals of a UTF-8 text, for looking scene texts up as table keys: ASCII,
// Latin-1 and Latin Extended-A letters (what the text atlas draws) are
// raised; everything else, invalid bytes included, stays as it is.
#include <string>
#include <string_view>

namespace zuvo {

std::string toUpperText(std::string_view text);

}  // namespace zuvo
