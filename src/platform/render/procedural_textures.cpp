/*
 * Computes each texture pixel by pixel from a formula, with y = 0 as the bottom row.
 */
#include "platform/render/procedural_textures.h"

#include <algorithm>
#include <cmath>

namespace zuvo::render::procedural {

Texture softDot(int size) {
  Texture t(size, size, Color::white());
  // Continue with the width the texture reports, so the loops and the centre match it.
  size = t.width();
  const float half = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // Halfway out, r = 0.5 gives 0.25 * 2 = 0.5.
      const float a = (1 - r) * (1 - r) * (1 + 2 * r);  // smoothstep from the rim inwards
      t.setPixel(x, y, {1, 1, 1, a});
    }
  t.wrap = TextureWrap::Clamp;
  return t;
}

Texture checker(int size, int cells, Color a, Color b) {
  Texture t(size, size, a);
  size = t.width();
  // At least one cell, and none narrower than a pixel.
  cells = std::clamp(cells, 1, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (((x * cells / size) + (y * cells / size)) % 2 == 1) t.setPixel(x, y, b);
  t.filter = TextureFilter::Point;
  return t;
}

Texture paint(Color base) {
  constexpr int kSize = 32;
  Texture t(kSize, kSize, base);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float shade = 0.62f + 0.5f * (static_cast<float>(y) / (kSize - 1));  // 0.62 at the bottom, 1.12 at the top
      const float sheen = (y >= 24 && x >= 16) ? 0.35f : 0.0f;
      // Sheen lifts dark channels most: in the top row, 0.2 becomes 0.224 + 0.8 * 0.35 = 0.504,
      // while 1 gains nothing and is clamped from 1.12.
      auto channel = [&](float c) { return std::clamp(c * shade + (1 - c) * sheen, 0.0f, 1.0f); };
      t.setPixel(x, y, {channel(base.r), channel(base.g), channel(base.b), 1});
    }
  t.wrap = TextureWrap::Clamp;
  return t;
}

}  // namespace zuvo::render::procedural
