/*
 * Turns TrueType bytes into a packed glyph atlas and answers glyph lookups from it. load only
 * reads the file and hands its bytes to fromMemory, which filters the wanted codepoints by what
 * the font holds, packs them at the smallest size that fits, and converts pixels and metrics from
 * the packer's y-down layout to y-up. The glyph list ends up sorted by codepoint, which find needs
 * for its binary search. A font without "?" is refused, so glyphOrFallback has a glyph to return
 * for a finished atlas.
 */
#include "platform/render/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace zuvo::render {

std::string FontAtlas::defaultFontPath() { return assetRoot() + "/fonts/DejaVuSans.ttf"; }

// Gives 359 codepoints in ascending order without duplicates. The spans include both ends, and the
// gap from 0x7F to 0x9F leaves out control codes.
std::vector<char32_t> FontAtlas::wantedCodepoints() {
  std::vector<char32_t> cps;
  auto span = [&cps](char32_t a, char32_t b) {
    for (char32_t c = a; c <= b; ++c) cps.push_back(c);
  };
  span(0x20, 0x7E);    // ASCII
  span(0xA0, 0xFF);    // Latin-1 supplement
  span(0x100, 0x17F);  // Latin Extended-A (Œœ Šš Žž Ÿ ...)
  for (char32_t c : {0x192, 0x2C6, 0x2DC}) cps.push_back(c);  // ƒ ˆ ˜
  span(0x2010, 0x2027);  // dashes, quotes, bullets, …
  span(0x2030, 0x203A);  // ‰ ′ ″ ‹ ›
  for (char32_t c : {0x20AC, 0x2122}) cps.push_back(c);  // € ™
  return cps;
}

std::optional<FontAtlas> FontAtlas::load(const std::string& path, float pixelHeight) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("render", "cannot open font '" + path + "'");
    return std::nullopt;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return fromMemory(data, pixelHeight);
}

std::optional<FontAtlas> FontAtlas::fromMemory(const std::vector<unsigned char>& ttf, float pixelHeight) {
  // Written as a negated range test so that NaN also fails it and falls back to 48.
  if (!(pixelHeight >= 4 && pixelHeight <= 256)) {
    log::warn("render", "font pixel height outside 4..256; using 48");
    pixelHeight = 48;
  }
  stbtt_fontinfo font;
  // The font call gets no length, so data shorter than 12 bytes is turned away before its header
  // is read; an empty file ends here too.
  const int offset = ttf.size() >= 12 ? stbtt_GetFontOffsetForIndex(ttf.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&font, ttf.data(), offset)) {
    log::error("render", "font data is not a TrueType font");
    return std::nullopt;
  }

  std::vector<int> present;
  // Glyph index 0 means the font has no such character. Space is kept regardless, so there is an
  // entry to advance the pen.
  for (char32_t c : wantedCodepoints())
    if (stbtt_FindGlyphIndex(&font, static_cast<int>(c)) != 0 || c == ' ') present.push_back(static_cast<int>(c));
  if (std::find(present.begin(), present.end(), '?') == present.end()) {
    log::error("render", "font has no '?' glyph to stand in for missing ones");
    return std::nullopt;
  }

  std::vector<stbtt_packedchar> packed(present.size());
  std::vector<unsigned char> alpha;
  int size = 256;
  // Tries 256, 512, 1024, 2048 and 4096 in turn. Each try clears the bitmap, because a failed one
  // may have drawn some glyphs already.
  for (;; size *= 2) {
    if (size > 4096) {
      log::error("render", "font atlas does not fit in 4096x4096");
      return std::nullopt;
    }
    alpha.assign(static_cast<size_t>(size) * size, 0);
    stbtt_pack_context pc;
    // The padding of 1 pixel keeps filtered sampling from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pc, alpha.data(), size, size, 0, 1, nullptr)) continue;
    stbtt_pack_range range{};
    range.font_size = pixelHeight;
    range.array_of_unicode_codepoints = present.data();
    range.num_chars = static_cast<int>(present.size());
    range.chardata_for_range = packed.data();
    const int ok = stbtt_PackFontRanges(&pc, ttf.data(), offset, &range, 1);
    stbtt_PackEnd(&pc);
    if (ok) break;
  }

  FontAtlas atlas;
  atlas.pixelHeight_ = pixelHeight;
  const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &asc, &desc, &gap);
  atlas.ascent_ = asc * scale;
  atlas.descent_ = desc * scale;
  atlas.lineGap_ = gap * scale;

  // The packer writes rows top first; the texture keeps the bottom row first.
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      rgba[(static_cast<size_t>(size - 1 - y) * size + x) * 4 + 3] = alpha[static_cast<size_t>(y) * size + x];
  atlas.texture_ = Texture::fromPixels(size, size, std::move(rgba));
  atlas.texture_.mipmaps = false;
  atlas.texture_.wrap = TextureWrap::Clamp;

  const float inv = 1.0f / static_cast<float>(size);
  for (size_t i = 0; i < present.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    Glyph g;
    g.codepoint = static_cast<char32_t>(present[i]);
    g.x0 = p.xoff;
    g.x1 = p.xoff2;
    // The packer's offsets grow downwards, so top and bottom swap with the sign: yoff -30 and
    // yoff2 2 give y1 = 30 and y0 = -2.
    g.y0 = -p.yoff2;
    g.y1 = -p.yoff;
    g.u0 = p.x0 * inv;
    g.u1 = p.x1 * inv;
    // Matches the row flip above: in a 256 atlas, packed rows 0 to 64 become v0 = 0.75 and v1 = 1.
    g.v0 = 1 - p.y1 * inv;
    g.v1 = 1 - p.y0 * inv;
    g.advance = p.xadvance;
    atlas.glyphs_.push_back(g);
  }
  std::sort(atlas.glyphs_.begin(), atlas.glyphs_.end(),
            [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
  // Done after the sort, since fallback_ is an index into the final order.
  for (size_t i = 0; i < atlas.glyphs_.size(); ++i)
    if (atlas.glyphs_[i].codepoint == U'?') atlas.fallback_ = i;
  return atlas;
}

// The returned pointer refers into glyphs_, so the atlas must outlive its use.
const Glyph* FontAtlas::find(char32_t cp) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp,
                             [](const Glyph& g, char32_t c) { return g.codepoint < c; });
  return it != glyphs_.end() && it->codepoint == cp ? &*it : nullptr;
}

const Glyph& FontAtlas::glyphOrFallback(char32_t cp) const {
  const Glyph* g = find(cp);
  return g ? *g : glyphs_[fallback_];
}

}  // namespace zuvo::render
