/*
 * Builds, loads and reads RGBA8 images held in memory. Pixels lie in one byte vector, row after
 * row, and the accessors index it on the assumption that it holds width x height x 4 bytes, which
 * the filling constructor and fromPixels establish. loadFile decodes with stb_image, flips the
 * rows and finishes through fromPixels. Files or pixel data that cannot be used give the magenta
 * image and a log line.
 */
#include "platform/render/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace zuvo::render {
namespace {

uint8_t toByte(float v) {
  if (!(v > 0)) return 0;  // NaN too
  if (v >= 1) return 255;
  // Rounds instead of truncating, so a colour read with getPixel is written back as the same byte.
  return static_cast<uint8_t>(std::nearbyint(v * 255.0f));
}

Texture magenta() { return Texture(1, 1, Color(1, 0, 1, 1)); }

}  // namespace

Texture::Texture(int width, int height, Color fill) {
  if (width < 1 || height < 1) {
    log::warn("render", "texture size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is invalid; using 1x1");
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  width_ = width;
  height_ = height;
  // The cast comes first so that the product is computed in size_t and not in int.
  pixels_.resize(static_cast<size_t>(width) * height * 4);
  const uint8_t px[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

Texture Texture::fromPixels(int width, int height, std::vector<uint8_t> rgba) {
  // The sign tests must run before the size comparison, where a negative value would turn into a
  // huge size_t.
  if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    log::error("render", "texture pixels do not match " + std::to_string(width) + "x" +
                             std::to_string(height) + " RGBA; using magenta");
    return magenta();
  }
  Texture t;
  t.width_ = width;
  t.height_ = height;
  t.pixels_ = std::move(rgba);
  return t;
}

Texture Texture::loadFile(const std::string& path, bool* ok) {
  int w = 0, h = 0, channels = 0;
  // Never use stbi_set_flip_vertically_on_load: it is global state shared by every caller.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    log::error("render", "cannot load image '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    if (ok) *ok = false;
    return magenta();
  }
  // Four bytes per pixel whatever the file holds, because stbi_load was asked for 4 channels;
  // `channels` only reports what the file had.
  std::vector<uint8_t> px(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  flipRows(px, w, h, 4);  // stb gives the top row first
  if (ok) *ok = true;
  return fromPixels(w, h, std::move(px));
}

Color Texture::getPixel(int x, int y) const {
  // Also protects the clamps below, whose upper bound would be -1 for an empty image.
  if (pixels_.empty()) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
  // Writes outside the image are dropped, while getPixel clamps such coordinates to the edge.
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

Color Texture::sample(float u, float v) const {
  if (pixels_.empty() || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
  auto wrapCoord = [this](float t) {
    // Repeat keeps the fractional part, so -0.25 becomes 0.75; Clamp holds it at 0.
    return wrap == TextureWrap::Repeat ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
  };
  // A clamped u of 1 would give column width_, one past the end: in an image 4 wide, 0.99 gives
  // column 3 and 1.0 gives 4, which is brought back to 3.
  const int x = std::min(width_ - 1, static_cast<int>(wrapCoord(u) * width_));
  const int y = std::min(height_ - 1, static_cast<int>(wrapCoord(v) * height_));
  return getPixel(x, y);
}

void flipRows(std::vector<uint8_t>& pixels, int width, int height, int bytesPerPixel) {
  const size_t stride = static_cast<size_t>(width) * bytesPerPixel;
  // A buffer too short for the stated size is left as it was.
  if (pixels.size() < stride * height) return;
  // Stops halfway, since going on would swap the rows back. With 5 rows, 0 and 4 then 1 and 3
  // change places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + y * stride, pixels.begin() + (y + 1) * stride,
                     pixels.begin() + (height - 1 - y) * stride);
}

}  // namespace zuvo::render
