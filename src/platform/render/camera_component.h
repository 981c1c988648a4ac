#pragma once
// The Camera component: how the scene is seen from its object's pose (looking
// along the object's +z). Cameras draw in depth order (lower first) into
// their viewport rectangle, clear as asked and draw only the layers in their
// culling mask. Screen points are render pixels with a BOTTOM-LEFT origin, at
// the render module's current render size (1280x720 without a module).
#include <cstdint>

#include "platform/core/component.h"
#include "platform/render/camera.h"

namespace zuvo {

enum class CameraProjection { Perspective, Orthographic };
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  static void describe(TypeBuilder<Camera>& b);
  void OnEnable() override;

  // The first enabled camera on a live, active object tagged "MainCamera"
  // (creation order), or null.
  static Camera* main();

  CameraProjection projection = CameraProjection::Perspective;
  float fieldOfView = 60;       // vertical, degrees (1..179)
  float orthographicSize = 5;   // half the view height, metres
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;              // draw order, lower first
  Vec2 viewportPosition{0, 0};  // normalised viewport, from the bottom left
  Vec2 viewportSize{1, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};  // for SolidColor
  int cullingMask = -1;  // bit n draws layer n; -1 = every layer

  bool orthographic() const { return projection == CameraProjection::Orthographic; }
  bool seesLayer(int layer) const;

  // The camera as the renderer takes it, at its object's current pose.
  render::CameraDesc description() const;
  // Matrices and the pixel viewport at the current render size.
  render::CameraView view() const;
  render::PixelRect pixelRect() const;
  float aspect() const;

  render::Ray screenPointToRay(Vec2 pixel) const;
  // x, y in render pixels; z = metres in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
};

}  // namespace zuvo
