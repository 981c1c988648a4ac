/*
 * Hints SDL towards its offscreen driver when none of three environment variables exists; one that
 * is set but empty still counts as set.
 */
#include "platform/render/video_driver.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/log.h"

namespace zuvo::render {

void preferOffscreenVideoWithoutDisplay() {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) return;
  if (SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen") == SDL_TRUE)
    log::info("render", "no display; using SDL's offscreen video driver");
}

}  // namespace zuvo::render
