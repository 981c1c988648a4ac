/*
 * Turns a string into glyph quads in two passes. The first decodes the text, splits it into lines
 * and records each glyph's pen position and each line's width in atlas pixels. The second scales
 * these to metres, places the block by its anchor, shifts each line by its alignment and emits the
 * quads. Two passes are needed because the widest line must be known before any line can be
 * placed.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/render_log.h"
#include "platform/render/utf8.h"

namespace zuvo::render {
namespace {

struct PlacedGlyph {
  const Glyph* glyph;
  float penX;
};

}  // namespace

TextLayout buildTextMesh(const FontAtlas& atlas, std::string_view utf8, const TextStyle& style) {
  TextLayout out;
  buildTextMesh(atlas, utf8, style, out);
  return out;
}

void buildTextMesh(const FontAtlas& atlas, std::string_view utf8, const TextStyle& styleIn, TextLayout& out) {
  TextStyle style = styleIn;
  // Written as a negated test so that NaN is caught along with zero and negative sizes.
  if (!(style.characterSize > 0) || !std::isfinite(style.characterSize)) {
    warnOnce("text-size", "text character size must be positive; using 0.1");
    style.characterSize = 0.1f;
  }
  if (!std::isfinite(style.lineSpacing)) style.lineSpacing = 1;

  // Break into lines of glyphs with pen positions in atlas pixels: one glyph
  // list, each line's start in it. Kept between calls (layouts never nest).
  static std::u32string codes;
  // Static, so two threads must not build text at the same time.
  static std::vector<PlacedGlyph> glyphs;
  static std::vector<size_t> lineStarts;
  static std::vector<float> widths;
  MeshData& m = out.mesh;
  m.positions.clear();
  m.normals.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  out.width = out.height = 0;
  out.lines = out.glyphs = out.missing = 0;
  glyphs.clear();
  // Starting with one line at glyph 0 means empty text still counts as one line, and widths.back()
  // is valid from the first character.
  lineStarts.assign(1, 0);
  widths.assign(1, 0.0f);
  const Glyph& space = atlas.glyphOrFallback(U' ');
  decodeUtf8(utf8, codes);
  for (char32_t c : codes) {
    if (c == U'\n') {
      lineStarts.push_back(glyphs.size());
      widths.push_back(0);
      continue;
    }
    if (c == U'\r') continue;
    const Glyph* g;
    if (c == U'\t') {
      g = &space;
    } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      continue;
    } else {
      g = atlas.find(c);
      if (!g) {
        g = &atlas.glyphOrFallback(c);
        ++out.missing;
      }
    }
    glyphs.push_back({g, widths.back()});
    widths.back() += g->advance;
  }
  // A closing entry lets the last line end at lineStarts[li + 1] like the others: "a\nb" gives
  // starts 0, 1 and 2 for two lines.
  lineStarts.push_back(glyphs.size());

  const float scale = style.characterSize / atlas.pixelHeight();
  const float ascent = atlas.ascent() * scale, descent = atlas.descent() * scale;
  const float advanceY = (atlas.ascent() - atlas.descent() + atlas.lineGap()) * scale * style.lineSpacing;
  const int lineCount = static_cast<int>(widths.size());
  float blockWidth = 0;
  for (float w : widths) blockWidth = std::max(blockWidth, w * scale);
  const float blockHeight = (ascent - descent) + advanceY * (lineCount - 1);
  out.width = blockWidth;
  out.height = blockHeight;
  out.lines = lineCount;

  const int a = static_cast<int>(style.anchor);
  // This relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1, which puts
  // left at minus the block width and top at half the block height.
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const float left = column == 0 ? 0 : column == 1 ? -blockWidth * 0.5f : -blockWidth;
  const float top = row == 0 ? 0 : row == 1 ? blockHeight * 0.5f : blockHeight;

  const Vec3 facing{0, 0, -1};
  for (int li = 0; li < lineCount; ++li) {
    const float lineWidth = widths[li] * scale;
    float x = left;
    if (style.alignment == TextAlignment::Center) x += (blockWidth - lineWidth) * 0.5f;
    if (style.alignment == TextAlignment::Right) x += blockWidth - lineWidth;
    const float baseline = top - ascent - advanceY * li;
    for (size_t gi = lineStarts[size_t(li)]; gi < lineStarts[size_t(li) + 1]; ++gi) {
      const PlacedGlyph& pg = glyphs[gi];
      const Glyph& g = *pg.glyph;
      // The pen positions after a space already include its advance, so skipping the quad keeps
      // the gap and the line width.
      if (g.x1 <= g.x0 || g.y1 <= g.y0) continue;  // blank (space)
      const float gx0 = x + (pg.penX + g.x0) * scale, gx1 = x + (pg.penX + g.x1) * scale;
      const float gy0 = baseline + g.y0 * scale, gy1 = baseline + g.y1 * scale;
      const uint32_t base = static_cast<uint32_t>(m.positions.size());
      // Bottom-left, top-left, top-right, bottom-right: clockwise seen from -z.
      m.positions.insert(m.positions.end(), {{gx0, gy0, 0}, {gx0, gy1, 0}, {gx1, gy1, 0}, {gx1, gy0, 0}});
      m.uvs.insert(m.uvs.end(), {{g.u0, g.v0}, {g.u0, g.v1}, {g.u1, g.v1}, {g.u1, g.v0}});
      for (int k = 0; k < 4; ++k) {
        m.normals.push_back(facing);
        m.colors.push_back(style.color);
      }
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      ++out.glyphs;
    }
  }
}

}  // namespace zuvo::render
