#pragma once
// Writes an image (bottom row first, as read back from GL or held by a
// Texture) to a PNG file with its rows flipped to the file's top-first order.
// Cost: one copy of the pixels plus zlib compression.
#include <string>

#include "platform/render/texture.h"

namespace zuvo::render {

// False (with an error line) when the file cannot be written.
bool writePng(const std::string& path, const Texture& image);

}  // namespace zuvo::render
