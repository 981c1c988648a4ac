#pragma once
// What game code uses of the rendering besides its components: quality
// switches (kept across scene loads), the render size, and textures by name.
// Everything goes to the current engine's render module; without one the
// getters give the defaults and the setters log once and do nothing.
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace zuvo::graphics {

int qualityLevel();
void setQualityLevel(int level);  // 0 = no shadows, 1 = shadows
int antialiasing();
void setAntialiasing(int samples);  // 0, 2, 4 or 8; switches at run time
int resolutionCap();
void setResolutionCap(int longSide);  // pixels on the long side; 0 = window size

// The render size in pixels (what screen points and rays use).
int screenWidth();
int screenHeight();

// Makes a texture made in code (paint, decals) available to materials by name.
void registerTexture(const std::string& name, render::Texture texture);
// The pixels of a named texture (row 0 at the bottom, for get-pixel); null when unknown.
const render::Texture* findTexture(std::string_view name);

}  // namespace zuvo::graphics
