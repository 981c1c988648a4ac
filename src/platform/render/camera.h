#pragma once
// Camera description and the conversions between world, view and screen.
// Screen points are in render pixels with a BOTTOM-LEFT origin; viewports are
// normalised 0..1 rectangles, also from the bottom left. The view space is
// left-handed like the world (z forward), with a left-handed GL projection.
// Everything here is pure math, shared by the GL and the null renderer.
#include <cstdint>

#include "platform/math/vector.h"
#include "platform/render/render_matrix.h"

namespace zuvo::render {

enum class Projection : uint8_t { Perspective, Orthographic };
enum class ClearMode : uint8_t { Sky, SolidColor, DepthOnly, Nothing };

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const PixelRect&) const = default;
};

struct CameraDesc {
  Vec3 position;
  Quat rotation;  // looks along rotation * +z, up is rotation * +y
  Projection projection = Projection::Perspective;
  float fieldOfView = 60;       // vertical, degrees
  float orthographicSize = 5;   // half the view height, metres
  float nearPlane = 0.3f, farPlane = 1000;  // metres
  ViewportRect viewport;
  float depth = 0;                  // draw order, lower first (ties keep list order)
  ClearMode clear = ClearMode::Sky;
  Color background = {0.19f, 0.30f, 0.47f, 1};  // for ClearMode::SolidColor
  uint32_t cullingMask = 0xffffffffu;           // bit n draws layer n
  bool enabled = true;
};

// The derived matrices of one camera for one render size.
struct CameraView {
  Matrix4 view, projection, viewProjection, inverseViewProjection;
  PixelRect viewport;
  Vec3 position, forward, right, up;
  float aspect = 1;
  bool orthographic = false;
};

// Rounds the normalised rectangle to whole pixels, clamped to the render area.
PixelRect pixelViewport(const ViewportRect& rect, int renderWidth, int renderHeight);
// Sanitises bad values (near <= 0, far <= near, fov outside 1..179) with a warning.
CameraView computeCameraView(const CameraDesc& camera, int renderWidth, int renderHeight);

// A ray from the near plane through the pixel (bottom-left origin).
Ray screenPointToRay(const CameraView& view, Vec2 pixel);
// x, y in render pixels (bottom-left origin); z = distance in front of the camera along its forward axis.
Vec3 worldToScreenPoint(const CameraView& view, Vec3 world);
// Inverse of worldToScreenPoint: z is the distance in front of the camera.
Vec3 screenToWorldPoint(const CameraView& view, Vec3 screen);

}  // namespace zuvo::render
