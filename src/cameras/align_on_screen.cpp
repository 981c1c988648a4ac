/*
 * Projects the object's position to screen pixels, replaces the anchored coordinates and converts
 * the result back to world space through the same camera. Start is the one place this happens, so
 * a later change of margin or screen size moves nothing.
 */
#include "cameras/align_on_screen.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera_component.h"

namespace zuvo {

namespace {
// An object that is found but has no Camera does not end the search; the second spelling is still
// tried.
Camera* interfaceCamera() {
  Engine& engine = Engine::current();
  for (const char* name : {"camera_GUI", "Camera_GUI"})
    if (GameObject* o = engine.find(name))
      if (Camera* c = o->getComponent<Camera>()) return c;
  return nullptr;
}
}  // namespace

void AlignOnScreen::describe(TypeBuilder<AlignOnScreen>& b) {
  b.name("AlignOnScreen")
      .field("guiCam", &AlignOnScreen::guiCam)
      .field("margin", &AlignOnScreen::margin)
      .field("alignToRight", &AlignOnScreen::alignToRight)
      .field("alignToBottom", &AlignOnScreen::alignToBottom)
      .field("alignToTop", &AlignOnScreen::alignToTop)
      .validate([](const AlignOnScreen& a, std::vector<std::string>& errors) {
        if (!std::isfinite(a.margin)) errors.push_back("margin must be a number");
      });
}

void AlignOnScreen::Start() {
  if (!std::isfinite(margin)) margin = 2;
  if (!guiCam) guiCam = interfaceCamera();
  Camera* cam = guiCam.get();
  if (!cam) {
    log::warn("cameras", gameObject().name() + ": AlignOnScreen finds no interface camera; left where it is");
    return;
  }
  const render::PixelRect screen = cam->pixelRect();
  const Vec3 own = transform().position();
  const Vec3 onScreen = cam->worldToScreenPoint(own);
  const bool onlyBottom = alignToBottom && !alignToTop;
  const bool onlyTop = alignToTop && !alignToBottom;
  // With a screen 800 pixels wide and a margin of 2, x is 798 for the right edge and 2 for the
  // left.
  x = alignToRight ? static_cast<float>(screen.width) - margin : margin;
  y = onlyBottom ? margin : onlyTop ? static_cast<float>(screen.height) - margin : onScreen.y;
  z = onScreen.z;
  alignedPos = cam->screenToWorldPoint({x, y, z});
  // Starting from the object's own position and copying just the anchored axes leaves its world z
  // untouched by the round trip.
  wantedPos = own;
  wantedPos.x = alignedPos.x;
  if (onlyBottom || onlyTop) wantedPos.y = alignedPos.y;
  transform().setPosition(wantedPos);
}

}  // namespace zuvo
