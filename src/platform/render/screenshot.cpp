/*
 * Saves a Texture as a four-channel PNG, logging an error and returning false if it is empty or
 * the write fails.
 */
#include "platform/render/screenshot.h"

#include <stb_image_write.h>

#include "platform/core/log.h"

namespace zuvo::render {

bool writePng(const std::string& path, const Texture& image) {
  if (image.empty()) {
    log::error("render", "no image to write to '" + path + "'");
    return false;
  }
  // The flip works in place, so it runs on a separate buffer and leaves the caller's image
  // unchanged.
  std::vector<uint8_t> rows = image.pixels();
  flipRows(rows, image.width(), image.height(), 4);
  if (!stbi_write_png(path.c_str(), image.width(), image.height(), 4, rows.data(), image.width() * 4)) {
    log::error("render", "cannot write the PNG file '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace zuvo::render
