/*
 * Stores up to three colour keys and blends between the two around a position.
 */
#include "menus/paint_gradient.h"

#include <algorithm>

namespace zuvo {

// Extra keys are dropped and a negative n gives none. Keys must come in rising position, as
// Evaluate scans them in order.
void PaintGradient::setKeys(const Key* first, int n) {
  count = std::clamp(n, 0, static_cast<int>(keys.size()));
  for (int k = 0; k < count; ++k) keys[static_cast<size_t>(k)] = first[k];
}

Color PaintGradient::Evaluate(float t) const {
  if (count == 0) return Color::white();
  if (t <= keys[0].position) return keys[0].color;
  for (int k = 1; k < count; ++k) {
    const Key& a = keys[static_cast<size_t>(k - 1)];
    const Key& b = keys[static_cast<size_t>(k)];
    if (t <= b.position) {
      const float span = b.position - a.position;
      // With keys at 0.75 and 1, t = 0.9 gives w = 0.15 / 0.25 = 0.6.
      const float w = span > 0 ? (t - a.position) / span : 1.0f;
      return {a.color.r + (b.color.r - a.color.r) * w, a.color.g + (b.color.g - a.color.g) * w,
              a.color.b + (b.color.b - a.color.b) * w, a.color.a + (b.color.a - a.color.a) * w};
    }
  }
  return keys[static_cast<size_t>(count - 1)].color;
}

}  // namespace zuvo
