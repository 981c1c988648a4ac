#pragma once
// A font rasterised once into a texture atlas with stb_truetype: ASCII,
// Latin-1, Latin Extended-A, the Windows-1252 extras (Œœ Šš Žž Ÿ ƒ ˆ ˜),
// dashes, quotes, bullets, …, ‰, ‹›, € and ™ — what the game's seven
// languages need. Codepoints the font lacks are left out; text shows "?" for
// them. Metrics are in atlas pixels, y up from the baseline. Building takes a
// few milliseconds and about 1-4 MB (RGBA atlas); build once and keep it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace zuvo::render {

struct Glyph {
  char32_t codepoint = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad relative to the pen on the baseline, pixels, y up
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, v up (v0 = bottom edge)
  float advance = 0;                      // pen movement, pixels
};

class FontAtlas {
 public:
  // assetRoot()/fonts/DejaVuSans.ttf.
  static std::string defaultFontPath();
  // Reads and packs the font; nullopt (and an error line) when the file is
  // missing or not a font.
  static std::optional<FontAtlas> load(const std::string& path = defaultFontPath(), float pixelHeight = 48);
  static std::optional<FontAtlas> fromMemory(const std::vector<unsigned char>& ttf, float pixelHeight = 48);

  // Null when the atlas has no such glyph.
  const Glyph* find(char32_t codepoint) const;
  // The glyph, or "?" when missing.
  const Glyph& glyphOrFallback(char32_t codepoint) const;

  float pixelHeight() const { return pixelHeight_; }
  float ascent() const { return ascent_; }    // above the baseline, pixels
  float descent() const { return descent_; }  // below the baseline, negative, pixels
  float lineGap() const { return lineGap_; }
  // White RGBA with the coverage in alpha; row 0 at the bottom.
  const Texture& texture() const { return texture_; }
  size_t glyphCount() const { return glyphs_.size(); }

  // The codepoints the atlas tries to include.
  static std::vector<char32_t> wantedCodepoints();

 private:
  FontAtlas() = default;
  std::vector<Glyph> glyphs_;  // sorted by codepoint
  Texture texture_;
  float pixelHeight_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
  size_t fallback_ = 0;
};

}  // namespace zuvo::render
