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

}  // namespace zuvo::render::procedural
