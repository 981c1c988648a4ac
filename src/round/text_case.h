#pragma once
// Scene and stage names shown in capitals (ASCII letters; other bytes as they are).
#include <string>
#include <string_view>

namespace zuvo {

inline std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace zuvo
