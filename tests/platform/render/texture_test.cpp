// Textures: bottom-left pixel origin, PNG loading flipped from the file's
// top-first rows, writing back the other way, safe defaults, procedural images.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdio>

#include "platform/render/procedural_textures.h"
#include "platform/render/screenshot.h"
#include "platform/render/texture.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

std::string tempPath(const char* name) { return ::testing::TempDir() + name; }

TEST(Texture, LoadedPngReadsFromTheBottomLeft) {
  // A 2x3 file written top row first: red top-left, blue bottom-left.
  const unsigned char rows[3][2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                       {{9, 9, 9, 255}, {9, 9, 9, 255}},
                                       {{0, 0, 255, 255}, {255, 255, 255, 128}}};
  const std::string path = tempPath("texture_orientation.png");
  // The last argument is the row stride in bytes: 2 pixels of 4 channels make 8.
  ASSERT_TRUE(stbi_write_png(path.c_str(), 2, 3, 4, rows, 8));
  bool ok = false;
  const Texture t = Texture::loadFile(path, &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.height(), 3);
  // With 3 rows, file row r becomes y = 2 - r: the blue pixel in file row 2 lands at y 0 and the
  // red one in file row 0 at y 2. The grey middle row maps to itself.
  EXPECT_EQ(t.getPixel(0, 0), kBlue);
  EXPECT_EQ(t.getPixel(0, 2), kRed);
  EXPECT_EQ(t.getPixel(1, 2), kGreen);
  EXPECT_NEAR(t.getPixel(1, 0).a, 128 / 255.0f, 1e-6f);
  std::remove(path.c_str());
}

TEST(Texture, WrittenPngHasTheTopRowFirst) {
  Texture t(3, 2, kWhite);
  t.setPixel(0, 0, kRed);    // bottom-left
  t.setPixel(2, 1, kGreen);  // top-right
  const std::string path = tempPath("texture_write.png");
  ASSERT_TRUE(writePng(path, t));
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  ASSERT_EQ(w, 3);
  ASSERT_EQ(h, 2);
  // The index is (row * width + column) * 4 + channel, with rows counted from the top of the file.
  // Here (1 * 3 + 0) * 4 = 12 is the red byte of the last row's first pixel.
  EXPECT_EQ(px[(1 * 3 + 0) * 4 + 0], 255) << "bottom-left red is in the file's last row";
  EXPECT_EQ(px[(1 * 3 + 0) * 4 + 1], 0);
  EXPECT_EQ(px[(0 * 3 + 2) * 4 + 1], 255) << "top-right green is in the file's first row";
  EXPECT_EQ(px[(0 * 3 + 2) * 4 + 0], 0);
  stbi_image_free(px);
  std::remove(path.c_str());
}

TEST(Texture, BadInputGivesAVisibleStandInAndALogLine) {
  testing::LogCapture logs;
  // Starts as true so that the false below proves loadFile wrote the flag.
  bool ok = true;
  const Texture missing = Texture::loadFile("/nonexistent/nothing.png", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(missing.getPixel(0, 0), Color(1, 0, 1));
  // A 4x4 image of four-byte pixels needs 64 bytes, so 10 cannot match, and the result falls back
  // to a width of 1.
  const Texture mismatch = Texture::fromPixels(4, 4, std::vector<uint8_t>(10));
  EXPECT_EQ(mismatch.width(), 1);
  const Texture tiny(0, -3);
  EXPECT_EQ(tiny.width(), 1);
  // One line each for the missing file, the size mismatch and the bad dimensions. The failing
  // write comes after this count, so whatever it logs does not matter here.
  EXPECT_EQ(logs.lines.size(), 3u);
  EXPECT_FALSE(writePng("/nonexistent/dir/out.png", missing));
}

TEST(Texture, PixelAccessClampsAndSamplingWraps) {
  Texture t(2, 2);
  t.setPixel(0, 0, kRed);
  t.setPixel(1, 0, kGreen);
  t.setPixel(0, 1, kBlue);
  t.setPixel(5, 5, kRed);  // outside: ignored
  // Coordinates clamp per axis: -4 becomes 0, and 9 becomes 1 in the next check. Pixel (1, 1) was
  // never set and still has the white default fill.
  EXPECT_EQ(t.getPixel(-4, -4), kRed);
  EXPECT_EQ(t.getPixel(9, 0), kGreen);
  EXPECT_EQ(t.getPixel(1, 1), kWhite);
  EXPECT_EQ(t.sample(0.25f, 0.25f), kRed);
  // 1.75 wraps to 0.75, and 0.75 * 2 = 1.5 is the middle of column 1. Under Clamp below, -3 stays
  // at column 0 while 0.75 picks row 1.
  EXPECT_EQ(t.sample(1.75f, 0.25f), kGreen) << "repeat";
  t.wrap = TextureWrap::Clamp;
  EXPECT_EQ(t.sample(-3, 0.75f), kBlue);
  // Channels are kept as bytes: 0.5 * 255 = 127.5 is stored as 128, so it reads back as 128 / 255
  // and not as exactly 0.5.
  t.setPixel(0, 0, {2, -1, 0.5f, 1});
  EXPECT_EQ(t.getPixel(0, 0), Color(1, 0, 128 / 255.0f, 1)) << "stored values clamp to 0..1";
}

TEST(ProceduralTextures, SoftDotFadesOutwardsAndCheckerStartsWithItsFirstColour) {
  const Texture dot = procedural::softDot(32);
  EXPECT_GT(dot.getPixel(16, 16).a, 0.95f);
  EXPECT_LT(dot.getPixel(0, 16).a, 0.05f);
  EXPECT_LT(dot.getPixel(0, 0).a, 0.01f) << "corners lie outside the disc";
  EXPECT_GT(dot.getPixel(16, 16).a, dot.getPixel(22, 16).a);
  // Pixel centres 8.5 and 23.5 both lie 7.5 from the middle of the 32-pixel image, so their alphas
  // must match exactly.
  EXPECT_EQ(dot.getPixel(8, 16).a, dot.getPixel(23, 16).a) << "symmetric";

  // The 4 is the number of cells per side, so each cell is 2 pixels wide: x = 2 is already in the
  // second cell, and (2, 2) is one cell over and one up, back to the first colour.
  const Texture board = procedural::checker(8, 4, kRed, kBlue);
  EXPECT_EQ(board.getPixel(0, 0), kRed);
  EXPECT_EQ(board.getPixel(2, 0), kBlue);
  EXPECT_EQ(board.getPixel(2, 2), kRed);
  EXPECT_EQ(board.getPixel(7, 0), kBlue);
}

}  // namespace
}  // namespace zuvo::render
