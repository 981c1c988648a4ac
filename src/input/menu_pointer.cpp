/*
 * Finds the button under a pixel by ray and remembers which one the current press began on.
 * pressedButton does the search in the frame the mouse button goes down, asking the picking
 * cameras from the highest depth down, and later calls during the hold return the stored result.
 * That one record is shared by all callers, so menus and steering agree on who owns a press.
 */
#include "input/menu_pointer.h"

#include <algorithm>
#include <vector>

#include "input/click_buttons.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_api.h"
#include "platform/physics/physics_api.h"
#include "platform/render/camera_component.h"

namespace zuvo::menu_pointer {

namespace {
// The press being tracked: its engine, the frame it was worked out in, and
// the button it went down on.
struct PointerPress {
  const Engine* engine = nullptr;
  // The largest value, which no real frame count reaches, so the first press is always worked out.
  uint64_t frame = ~uint64_t{0};
  ObjectRef button;
};

PointerPress& currentPress() {
  static PointerPress press;
  return press;
}

uint32_t drawnLayers(const Camera& camera) {
  // A mask of -1 means every layer; other masks are passed on bit for bit.
  return camera.cullingMask == -1 ? Physics::kAllLayers : static_cast<uint32_t>(camera.cullingMask);
}
}  // namespace

GameObject* pickButton(const ClickButtons& picker, Vec2 pixel) {
  const Camera* camera = picker.camera();
  if (!camera) return nullptr;
  const render::Ray ray = camera->screenPointToRay(pixel);
  const auto hit = Physics::raycast(ray.origin, ray.direction, Physics::kInfinity, drawnLayers(*camera));
  if (!hit || !hit->gameObject || !hit->gameObject->compareTag("Button")) return nullptr;
  return hit->gameObject;
}

GameObject* pressedButton() {
  Engine* engine = Engine::currentOrNull();
  if (!engine || !input::getMouseButton(0)) return nullptr;
  PointerPress& press = currentPress();
  // Several callers may ask in the frame of the press; the first does the search and the rest
  // reuse it. A different engine forces a new one.
  if (input::getMouseButtonDown(0) && (press.engine != engine || press.frame != Time::frameCount())) {
    press.engine = engine;
    press.frame = Time::frameCount();
    // Cleared before the search, so a press on empty space doesn't inherit the previous button.
    press.button = ObjectRef();
    std::vector<ClickButtons*> pickers = engine->findObjectsOfType<ClickButtons>();
    // Stable, so cameras of equal depth keep the order in which they were found; a picker without
    // a camera sorts as depth 0.
    std::stable_sort(pickers.begin(), pickers.end(), [](ClickButtons* a, ClickButtons* b) {
      const Camera* ca = a->camera();
      const Camera* cb = b->camera();
      return (ca ? ca->depth : 0.0f) > (cb ? cb->depth : 0.0f);
    });
    for (ClickButtons* picker : pickers) {
      if (!picker->isActiveAndEnabled() || !picker->picksNow()) continue;
      if (GameObject* button = pickButton(*picker, input::mousePosition())) {
        press.button = ObjectRef(button);
        break;
      }
    }
  }
  return press.engine == engine ? press.button.get() : nullptr;
}

bool pointerOnButton() { return pressedButton() != nullptr; }

}  // namespace zuvo::menu_pointer
