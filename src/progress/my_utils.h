#pragma once
// Small shared helpers: time and distance texts, shuffles, the shared button
// press animation constants and a few text utilities.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/random.h"
#include "platform/math/vector.h"

namespace zuvo::MyUtils {

// One leg of the shared button press animation, and the scale it reaches.
inline constexpr float buttonDuration = 0.07f;
inline constexpr Vec3 buttonScaling{0.9f, 0.9f, 0.9f};

// "mm:ss.hh", every field truncated: 75.258 gives "01:15.25", 6000 "100:00.00".
std::string formattedTime(float seconds);
std::string floatToTimecodeString(float seconds);

// Below 1000: "<m> meters"; from 1000 on: "<km> km" of the metres rounded
// (ties to even) and divided by 1000.
std::string formattedDistance(float meters);

// "RRGGBB" as a colour with alpha 1; anything shorter or not hexadecimal
// gives black (logged).
Color HexToColor(std::string_view hex);

// Shuffles in place (for each i, swaps with a uniform j in [i, size)) on the
// game's random stream and returns the same container.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items) {
  const int n = static_cast<int>(items.size());
  for (int i = 0; i < n; ++i) {
    const int j = gameRandom().Range(i, n);
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
  }
  return items;
}

// A blank before every capital that does not begin a word: "HeavyVan" -> "Heavy Van".
std::string strCleanUp(std::string_view text);
// The one-character text of an ASCII code (0..127; others give "").
std::string intToAscii(int code);
// Engine log line "MyUtils.Testing says: " + text.
void Testing(std::string_view text);

}  // namespace zuvo::MyUtils
