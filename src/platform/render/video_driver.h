#pragma once
// Picks SDL's offscreen video driver when there is no display to open a
// window on (no DISPLAY or WAYLAND_DISPLAY) and nobody chose a driver: it
// still gives a GL context, so screenshots and pixel tests run without an X
// server. Call before the window is created.
namespace zuvo::render {

void preferOffscreenVideoWithoutDisplay();

}  // namespace zuvo::render
