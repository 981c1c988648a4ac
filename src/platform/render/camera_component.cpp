/*
 * Connects the scene's Camera component to the render module and the camera math. A camera hands
 * itself to the module when enabled; its public fields are then turned into a checked description,
 * and from that into matrices for the current render size. Nothing is cached, so the results
 * follow the fields and the object's pose at the moment of each call. The screen and world
 * conversions all go through the same view, which keeps them consistent with each other.
 */
#include "platform/render/camera_component.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_log.h"
#include "platform/render/render_module.h"

namespace zuvo {

void Camera::describe(TypeBuilder<Camera>& b) {
  b.name("Camera")
      .field("projection", &Camera::projection, {"Perspective", "Orthographic"})
      .field("fieldOfView", &Camera::fieldOfView)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("viewportPosition", &Camera::viewportPosition)
      .field("viewportSize", &Camera::viewportSize)
      .field("clearFlags", &Camera::clearFlags, {"Skybox", "SolidColor", "Depth", "Nothing"})
      .field("backgroundColor", &Camera::backgroundColor)
      .field("cullingMask", &Camera::cullingMask)
      .validate([](const Camera& c, std::vector<std::string>& errors) {
        // The ranges are written as negated conditions so that NaN, which fails every comparison,
        // is reported too.
        if (!(c.fieldOfView >= 1 && c.fieldOfView <= 179)) errors.push_back("fieldOfView must be 1..179 degrees");
        if (!(c.orthographicSize > 0)) errors.push_back("orthographicSize must be positive");
        if (!(c.nearClipPlane > 0)) errors.push_back("nearClipPlane must be positive");
        if (!(c.farClipPlane > c.nearClipPlane)) errors.push_back("farClipPlane must lie beyond nearClipPlane");
        if (!(c.viewportSize.x > 0 && c.viewportSize.y > 0)) errors.push_back("viewportSize must be positive");
      });
}

void Camera::OnEnable() {
  // Without a render module the camera is simply not tracked; its conversions still work at the
  // fallback size.
  if (RenderModule* m = RenderModule::find()) m->track(*this);
}

// Returning false from the callback ends the walk at the first match. A tagged object without a
// usable camera returns true, so the search moves on to the next one.
Camera* Camera::main() {
  Engine* engine = Engine::currentOrNull();
  if (!engine) return nullptr;
  Camera* found = nullptr;
  engine->forEachWithTag("MainCamera", [&](GameObject& o) {
    for (const auto& component : o.components())
      if (auto* c = dynamic_cast<Camera*>(component.get()); c && !c->isDoomed() && c->enabled()) {
        found = c;
        return false;
      }
    return true;
  });
  return found;
}

bool Camera::seesLayer(int layer) const {
  // The range test comes first because shifting by a negative count or by 32 and more is
  // undefined. The cast makes it an unsigned shift. A mask of 5 (binary 101) sees layers 0 and 2
  // but not 1.
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
}

namespace {

// Bad values set from code would otherwise warn on every conversion of every frame.
float checked(float value, bool ok, float fallback, const Camera& c, const char* what) {
  if (ok) return value;
  // The key joins the field and the object's name, so each bad field is reported separately, while
  // cameras on objects of the same name share one warning.
  render::warnOnce(std::string("camera:") + what + ":" + c.gameObject().name(),
                   "camera '" + c.gameObject().name() + "': bad " + what + "; using " + std::to_string(fallback));
  return fallback;
}

}  // namespace

// Fallbacks come from a default CameraDesc, so they are not repeated here. The component's fields
// are not corrected, only the copy.
render::CameraDesc Camera::description() const {
  const render::CameraDesc defaults;
  render::CameraDesc d;
  d.position = transform().position();
  d.rotation = transform().rotation();
  d.projection = orthographic() ? render::Projection::Orthographic : render::Projection::Perspective;
  d.fieldOfView = checked(fieldOfView, fieldOfView >= 1 && fieldOfView <= 179, defaults.fieldOfView, *this, "fieldOfView");
  d.orthographicSize = checked(orthographicSize, orthographicSize > 0, defaults.orthographicSize, *this, "orthographicSize");
  d.nearPlane = checked(nearClipPlane, nearClipPlane > 0, defaults.nearPlane, *this, "nearClipPlane");
  // Compared with the already corrected near plane, so near must be handled first. Near 2 and far
  // 1 give far 1002; near -1 and far 0.2 give near 0.3 and far 1000.3.
  d.farPlane = checked(farClipPlane, farClipPlane > d.nearPlane, d.nearPlane + defaults.farPlane, *this, "farClipPlane");
  d.viewport = {viewportPosition.x, viewportPosition.y, viewportSize.x, viewportSize.y};
  d.depth = depth;
  // Mapped by name instead of by cast, so the two enums need not keep the same order.
  switch (clearFlags) {
    case CameraClearFlags::Skybox: d.clear = render::ClearMode::Sky; break;
    case CameraClearFlags::SolidColor: d.clear = render::ClearMode::SolidColor; break;
    case CameraClearFlags::Depth: d.clear = render::ClearMode::DepthOnly; break;
    case CameraClearFlags::Nothing: d.clear = render::ClearMode::Nothing; break;
  }
  d.background = backgroundColor;
  // Keeps the bit pattern: -1 becomes 0xffffffff, every layer.
  d.cullingMask = static_cast<uint32_t>(cullingMask);
  // The component's own enabled state is not carried into the description.
  d.enabled = true;
  return d;
}

// Recomputed on every call, so code converting many points in one frame can take one view and use
// the render functions on it directly.
render::CameraView Camera::view() const {
  render::RenderSize size{1280, 720};
  if (const RenderModule* m = RenderModule::find()) {
    size = m->renderSize();
  } else {
    render::warnOnce("camera-no-module", "no render module; cameras convert screen points on a 1280x720 screen");
  }
  return render::computeCameraView(description(), size.width, size.height);
}

render::PixelRect Camera::pixelRect() const { return view().viewport; }
float Camera::aspect() const { return view().aspect; }

render::Ray Camera::screenPointToRay(Vec2 pixel) const { return render::screenPointToRay(view(), pixel); }
Vec3 Camera::worldToScreenPoint(Vec3 world) const { return render::worldToScreenPoint(view(), world); }
Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return render::screenToWorldPoint(view(), screen); }

}  // namespace zuvo
