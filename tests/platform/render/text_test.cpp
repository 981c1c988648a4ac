// Text: UTF-8 decoding, the glyphs the interface languages need, and layout.
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/font_atlas.h"
#include "platform/render/text_mesh.h"
#include "platform/render/utf8.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

TEST(Utf8, DecodesValidSequencesAndReplacesEachBadOne) {
  struct Case {
    const char* name;
    std::string input;
    std::u32string expected;
  };
  const char32_t R = kReplacementCharacter;
  // A malformed sequence gives one replacement character, not one per byte: the three bytes of the
  // surrogate become a single R. For a valid one, C3 A9 carries the bits 3 and 0x29, and 3 x 64 +
  // 41 = 233 = U+00E9. The literal before "A" is split because a hex escape would otherwise take
  // in the A as another digit.
  const Case cases[] = {
      {"ascii", "Go!", U"Go!"},
      {"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"three bytes", "\xE2\x82\xAC 5", U"\u20AC 5"},
      {"four bytes", "\xF0\x9F\x9A\x97", U"\U0001F697"},
      {"stray continuation", "a\x80z", {U'a', R, U'z'}},
      {"truncated at the end", "ok\xE2\x82", {U'o', U'k', R}},
      {"broken in the middle keeps the next char", "\xE2\x82" "A", {R, U'A'}},
      {"overlong slash", "\xC0\xAF", {R}},
      {"surrogate", "\xED\xA0\x80", {R}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R}},
      {"invalid lead", "\xFF!", {R, U'!'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.input), c.expected) << c.name;
}

class TextTest : public ::testing::Test {
 protected:
  // Loaded once for the suite and shared. The tests only read it, so their order doesn't matter.
  static void SetUpTestSuite() { atlas_ = FontAtlas::load(); }
  static void TearDownTestSuite() { atlas_.reset(); }
  void SetUp() override { ASSERT_TRUE(atlas_.has_value()) << "font missing from " << FontAtlas::defaultFontPath(); }
  // Relies on the check in SetUp(): a test body isn't run when the atlas is empty.
  static const FontAtlas& atlas() { return *atlas_; }
  static inline std::optional<FontAtlas> atlas_;
};

TEST_F(TextTest, AtlasHoldsEveryGlyphTheInterfaceLanguagesUse) {
  const std::u32string needed =
      decodeUtf8("ŒœŠšŽžŸ–—‘’‚“”„…€ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ¡¿«»°ąćęłńśźżĄĆĘŁŃŚŹŻğĞıİşŞčďěňřťůČĎĚŇŘŤŮ");
  // The printable characters, space to tilde; 0x7F is a control character and has no glyph.
  for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_NE(atlas().find(c), nullptr) << "ASCII " << static_cast<int>(c);
  for (char32_t c : needed) EXPECT_NE(atlas().find(c), nullptr) << "U+" << std::hex << static_cast<int>(c);
  EXPECT_GT(atlas().glyphCount(), 300u);
}

TEST_F(TextTest, GlyphsHaveInkInTheAtlasWhereTheirUvsPoint) {
  const Texture& tex = atlas().texture();
  for (char32_t c : {U'I', U'\u20AC', U'\u0152'}) {
    const Glyph* g = atlas().find(c);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->u1, g->u0);
    EXPECT_GT(g->v1, g->v0) << "v grows upwards";
    // Counts the texels in the glyph's rectangle that are more than half opaque. UVs that point at
    // an empty part of the atlas would give 0.
    int ink = 0;
    for (int y = static_cast<int>(g->v0 * tex.height()); y < static_cast<int>(g->v1 * tex.height()); ++y)
      for (int x = static_cast<int>(g->u0 * tex.width()); x < static_cast<int>(g->u1 * tex.width()); ++x)
        ink += tex.getPixel(x, y).a > 0.5f;
    EXPECT_GT(ink, 20);
  }
  // The upper half of "T" carries its bar: more ink at the top than the bottom.
  const Glyph* t = atlas().find(U'T');
  const int x0 = static_cast<int>(t->u0 * tex.width()), x1 = static_cast<int>(t->u1 * tex.width());
  // v grows upwards, so v1 is the top edge and is exclusive. Both rows are taken one texel inside
  // the rectangle, where soft edges matter less.
  const int yTop = static_cast<int>(t->v1 * tex.height()) - 2, yBottom = static_cast<int>(t->v0 * tex.height()) + 1;
  int top = 0, bottom = 0;
  for (int x = x0; x < x1; ++x) {
    top += tex.getPixel(x, yTop).a > 0.5f;
    bottom += tex.getPixel(x, yBottom).a > 0.5f;
  }
  // The bar spans the glyph's width and the stem a small part of it. An atlas stored upside down
  // would swap the two counts.
  EXPECT_GT(top, bottom * 2);
}

TEST_F(TextTest, MissingGlyphsShowAsQuestionMarks) {
  TextStyle style;
  // Depends on the font having neither of these two characters. Each code point becomes one
  // question mark however many bytes it takes, so positions and UVs must equal those of the plain
  // text.
  const TextLayout shown = buildTextMesh(atlas(), "a\u4E2D\U0001F697b", style);
  const TextLayout expected = buildTextMesh(atlas(), "a??b", style);
  EXPECT_EQ(shown.missing, 2);
  EXPECT_EQ(shown.glyphs, 4);
  EXPECT_EQ(shown.mesh.positions, expected.mesh.positions);
  EXPECT_EQ(shown.mesh.uvs, expected.mesh.uvs);
}

TEST_F(TextTest, AnchorPlacesTheBlockAroundTheOrigin) {
  struct Case {
    TextAnchor anchor;
    float x, y;  // where the origin sits in the block: 0 = left/top, 1 = right/bottom
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},
                        {TextAnchor::UpperRight, 1, 0},    {TextAnchor::MiddleLeft, 0, 0.5f},
                        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
                        {TextAnchor::LowerLeft, 0, 1},     {TextAnchor::LowerCenter, 0.5f, 1},
                        {TextAnchor::LowerRight, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextStyle style;
    // At size 1 the tolerances below read as fractions of a character.
    style.characterSize = 1;
    style.anchor = c.anchor;
    const TextLayout t = buildTextMesh(atlas(), "Hg\nHg", style);
    // Bounds of the glyph quads, which needn't fill the block, so most checks are one-sided. For
    // LowerRight, left = -width and top = height: the block spans x from -width to 0 and y from 0
    // to height. For MiddleCenter it reaches half its size to each side.
    const Bounds b = t.mesh.computeBounds();
    // The ink lies inside the block whose corner the anchor names.
    const float left = -c.x * t.width, top = c.y * t.height;
    EXPECT_GE(b.min().x, left - 0.1f);
    EXPECT_LE(b.max().x, left + t.width + 0.1f);
    EXPECT_LE(b.max().y, top + 0.01f);
    EXPECT_GE(b.min().y, top - t.height - 0.01f);
    EXPECT_NEAR(b.center.x, left + t.width / 2, 0.15f);
  }
}

TEST_F(TextTest, AlignmentLineSpacingAndNewlinesShapeTheBlock) {
  TextStyle style;
  style.characterSize = 1;
  // Returns the lowest and highest x of one line. It changes the shared `style`, so the alignment
  // of the last call stays set until it is assigned again.
  auto lineExtent = [&](TextAlignment a, int line) {
    style.alignment = a;
    const TextLayout t = buildTextMesh(atlas(), "WWWWWW\nii", style);
    // Glyph quads of the second line are the last 2 x 4 vertices.
    const auto& p = t.mesh.positions;
    float lo = 1e9f, hi = -1e9f;
    // The second line has two glyphs of four vertices, so it is the last 8 positions; the first
    // line is everything before them.
    const size_t first = line == 0 ? 0 : p.size() - 8, last = line == 0 ? p.size() - 8 : p.size();
    for (size_t i = first; i < last; ++i) lo = std::min(lo, p[i].x), hi = std::max(hi, p[i].x);
    return std::pair{lo, hi};
  };
  const auto [leftLo, leftHi] = lineExtent(TextAlignment::Left, 1);
  const auto [rightLo, rightHi] = lineExtent(TextAlignment::Right, 1);
  const auto [centreLo, centreHi] = lineExtent(TextAlignment::Center, 1);
  const auto [wideLo, wideHi] = lineExtent(TextAlignment::Left, 0);
  // The short line has to share its left edge with the wide one, then its right edge, then its
  // middle. The slack covers the space between a glyph's edge and the start of its advance.
  EXPECT_LT(leftLo, wideLo + 0.2f);
  EXPECT_GT(rightHi, wideHi - 0.2f);
  EXPECT_NEAR((centreLo + centreHi) / 2, (wideLo + wideHi) / 2, 0.1f);
  EXPECT_LT(leftHi, centreLo + 0.5f);

  style.alignment = TextAlignment::Left;
  const TextLayout one = buildTextMesh(atlas(), "A", style);
  const TextLayout three = buildTextMesh(atlas(), "A\nB\r\nC", style);
  // Set after `three` is built, so the two layouts differ in the spacing alone.
  style.lineSpacing = 2;
  const TextLayout spaced = buildTextMesh(atlas(), "A\nB\r\nC", style);
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(three.lines, 3);
  EXPECT_EQ(three.glyphs, 3) << "\\r is ignored";
  // Three lines are two advances taller than one, hence the half. With the spacing doubled the
  // same two steps are twice as long, which gives the 4 x advance checked below.
  const float advance = (three.height - one.height) / 2;
  EXPECT_GE(advance, 0.999f) << "a line advance is at least the character size";
  EXPECT_NEAR(spaced.height - one.height, 4 * advance, 1e-3f);
  for (const Color& c : three.mesh.colors) EXPECT_EQ(c, style.color);
}

TEST(FontAtlas, MissingOrBrokenFontFailsWithAnError) {
  testing::LogCapture logs;
  EXPECT_FALSE(FontAtlas::load("/nonexistent/font.ttf").has_value());
  // Thirteen bytes that are no font: data that is present but can't be parsed, next to a file that
  // can't be opened. Both return empty, and each logs one line.
  EXPECT_FALSE(FontAtlas::fromMemory({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}).has_value());
  EXPECT_EQ(logs.lines.size(), 2u);
}

}  // namespace
}  // namespace zuvo::render
