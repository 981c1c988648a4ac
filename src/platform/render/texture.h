#pragma once
// CPU-side RGBA8 images: procedural textures, PNG files, the text atlas and
// read-back frames. Row 0 is the BOTTOM row, so getPixel(0, 0) is the
// bottom-left pixel (files are flipped on load). Memory: 4 bytes per pixel;
// a value type, copies copy the pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace zuvo::render {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  Texture() = default;
  // A width x height image filled with `fill`; sizes below 1 become 1 with a warning.
  Texture(int width, int height, Color fill = Color::white());
  // From RGBA8 bytes with the bottom row first; a size mismatch gives a
  // magenta 1x1 texture and an error line.
  static Texture fromPixels(int width, int height, std::vector<uint8_t> rgbaBottomRowFirst);
  // Loads a PNG (or any format stb_image reads) as RGBA8. A missing or broken
  // file gives a magenta 1x1 texture and an error line; `ok` tells which.
  static Texture loadFile(const std::string& path, bool* ok = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  // Coordinates are clamped to the image; colours in 0..1.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Sample at uv (0..1, v up) with the wrap mode, nearest pixel.
  Color sample(float u, float v) const;

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }

  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Repeat;
  bool mipmaps = true;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

// Flips rows in place (bottom-first <-> top-first) for a tightly packed image.
void flipRows(std::vector<uint8_t>& pixels, int width, int height, int bytesPerPixel);

}  // namespace zuvo::render
