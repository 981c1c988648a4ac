#pragma once
// Small textures made in code, for effects and debug views: the game ships
// no image files for these. Cost: one pass over the pixels; sizes in pixels.
#include "platform/render/texture.h"

namespace zuvo::render::procedural {

// White with alpha falling smoothly from 1 at the centre to 0 at the rim:
// soft particles (smoke, sparks, dust). Bilinear, clamped.
Texture softDot(int size = 64);
// A board of cells x cells squares alternating a and b, a at the bottom left. Point filtered.
Texture checker(int size = 64, int cells = 8, Color a = Color::white(), Color b = Color::black());

// A vehicle paint, 32 x 32: `base` shaded from a lighter top to a darker
// bottom, with a brighter sheen on the right of the top rows, so the five
// pixels the paint shop samples ((0, 27), (0, 19), (0, 11), (0, 3), (19, 27))
// give a light-to-dark gradient of the paint. Bilinear, clamped.
Texture paint(Color base);

// The built-in paints by name ("paint_white" ... "paint_purple"), in paint index order.
struct NamedPaint {
  const char* name;
  Color base;
};
inline constexpr NamedPaint kDefaultPaints[] = {
    {"paint_white", {0.95f, 0.95f, 0.95f}}, {"paint_red", {0.86f, 0.14f, 0.12f}},
    {"paint_blue", {0.16f, 0.36f, 0.86f}},  {"paint_yellow", {0.98f, 0.82f, 0.16f}},
    {"paint_black", {0.18f, 0.18f, 0.2f}},  {"paint_green", {0.2f, 0.66f, 0.3f}},
    {"paint_orange", {0.98f, 0.52f, 0.1f}}, {"paint_purple", {0.55f, 0.24f, 0.74f}},
};

}  // namespace zuvo::render::procedural
