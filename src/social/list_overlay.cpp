/*
 * Builds and reads the text screens that the overlay components share. draw() hangs a root under
 * the main camera with a dark panel and one text child per line, and lineAt() later maps a press
 * back to a line by looking at those same children. The two depend on the children keeping the
 * order in which draw() created them. pressedAfterOpening() keeps its state in a flag owned by the
 * calling component.
 */
#include "social/list_overlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::overlay {

GameObject* draw(std::string_view name, const OverlayLines& lines, std::string_view what) {
  Camera* camera = Camera::main();
  if (!camera) {
    log::info("services", "no camera to show " + std::string(what) + " on");
    return nullptr;
  }
  Engine& engine = Engine::current();
  GameObject* root = engine.createObject(std::string(name));
  root->transform().setParent(&camera->transform(), false);
  // The position is relative to the camera, so the screen follows it as it moves.
  root->transform().setLocalPosition({0, 0, kDistance});
  // Laid out for a view kDesignHalfHeight high either way of the middle, then
  // scaled to the camera's view at the overlay's distance.
  const float halfHeight = camera->orthographic()
                               ? camera->orthographicSize
                               : kDistance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180);
  // An orthographic size of 10 gives scale 2. A 60 degree perspective view is about 1.155 high
  // either way at distance 2, giving about 0.23.
  const float scale = halfHeight / kDesignHalfHeight;
  root->transform().setLocalScale({scale, scale, scale});
  // Height of the title line. Four lines give 1.1, so they sit at 1.1, 0.55, 0 and -0.55, and
  // their middle is 0.275, half a line above the root.
  const float top = kLineHeight * static_cast<float>(lines.lines.size()) * 0.5f;
  // A dark panel behind the lines, so the screen reads over whatever is behind.
  GameObject* panel = engine.createObject("Panel");
  panel->transform().setParent(&root->transform(), false);
  panel->transform().setLocalPosition({0, kLineHeight * 0.5f, 0.05f});  // the middle of the lines
  auto* quad = panel->addComponent<MeshFilter>();
  quad->mesh = "box";
  // The extra 0.6 leaves a margin of 0.3 above and below the rows.
  quad->size = {kPanelWidth, kLineHeight * static_cast<float>(lines.lines.size()) + 0.6f, 0.02f};
  auto* look = panel->addComponent<MeshRenderer>();
  look->castShadows = false;
  Material& panelLook = look->material();
  panelLook.surface = SurfaceType::Unlit;
  panelLook.color = kPanelColor;
  panelLook.fog = false;
  // Creation order matters: callers take a text child's index as its line number. The panel
  // carries no text, so it does not shift the count.
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    GameObject* line = engine.createObject("Line");
    line->transform().setParent(&root->transform(), false);
    line->transform().setLocalPosition({0, top - kLineHeight * static_cast<float>(i), 0});
    auto* text = line->addComponent<TextMesh>();
    text->text = lines.lines[i];
    text->characterSize = kCharacterSize;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    const bool marked =
        std::find(lines.highlighted.begin(), lines.highlighted.end(), static_cast<int>(i)) != lines.highlighted.end();
    text->color = marked ? kHighlight : Color::white();
  }
  return root;
}

// The first call only arms the flag and ignores the mouse, so this has to be called once per
// frame.
bool pressedAfterOpening(bool& armed) {
  if (!armed) {
    armed = true;
    return false;
  }
  return input::getMouseButtonDown(0);
}

// Compares heights in screen space, so the result holds for any camera scale. Without a camera or
// text children it returns -1.
int lineAt(GameObject& root, float screenY) {
  const Camera* camera = Camera::main();
  if (!camera) return -1;
  const std::vector<TextMesh*> texts = root.getComponentsInChildren<TextMesh>();
  std::vector<float> ys;
  ys.reserve(texts.size());
  for (const TextMesh* t : texts) ys.push_back(camera->worldToScreenPoint(t->transform().position()).y);
  if (ys.empty()) return -1;
  // Half the spacing of two neighbouring lines on screen is what a press may miss a line by.
  const float reach = ys.size() > 1 ? std::fabs(ys[0] - ys[1]) * 0.5f : 20.0f;
  int best = -1;
  float bestDistance = reach;
  for (size_t i = 0; i < ys.size(); ++i) {
    const float d = std::fabs(ys[i] - screenY);
    // A press exactly midway between two lines goes to the later one.
    if (d <= bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

std::string readableName(std::string_view constant, std::string_view prefix) {
  // Only a leading prefix is dropped; a name without it is kept whole.
  if (constant.substr(0, prefix.size()) == prefix) constant.remove_prefix(prefix.size());
  std::string out(constant);
  for (char& c : out) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace zuvo::overlay
