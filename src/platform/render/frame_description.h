#pragma once
// Everything one frame draws, filled by the component layer and handed to a
// renderer. Plain values; spans must stay valid until the render call returns.
// Units: metres, degrees, colours in gamma space. Draw item index i gets
// result i (visibility) in FrameResult.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_handles.h"
#include "platform/render/render_matrix.h"

namespace zuvo::render {

struct DrawItem {
  MeshHandle mesh;
  Matrix4 world;
  Material material;
  int layer = 0;  // 0..31, matched against camera culling masks
  bool castShadows = true;
  bool receiveShadows = true;
  // World box for culling; when absent it is the mesh box moved by `world`.
  std::optional<Bounds> worldBounds;
};

struct DirectionalLight {
  bool enabled = true;
  Vec3 direction{0.3f, -1, 0.5f};  // the way the light travels (need not be unit)
  Color color = Color::white();
  float intensity = 1;
  bool shadows = true;
  float shadowStrength = 1;  // 0 = shadows invisible, 1 = only ambient in shadow
};

struct PointLight {
  Vec3 position;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;  // metres; no light beyond it
};

enum class FogMode : uint8_t { Off, Linear, Exponential, ExponentialSquared };

struct Fog {
  FogMode mode = FogMode::Off;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float density = 0.01f;             // per metre: exp(-density d), exp(-(density d)^2)
  float start = 0, end = 300;        // linear fog, metres from the camera
};

enum class SkyMode : uint8_t { Gradient, Cube, Panorama };

struct Sky {
  SkyMode mode = SkyMode::Gradient;
  // Gradient by the height of the view direction: bottom below the horizon, top straight up.
  Color top{0.25f, 0.45f, 0.85f, 1}, horizon{0.75f, 0.85f, 0.95f, 1}, bottom{0.35f, 0.35f, 0.35f, 1};
  // Cube faces +x, -x, +y, -y, +z, -z: square textures of one size, each the
  // image a viewer at the centre sees looking along that axis, upright for the
  // side faces; +y as seen looking up and -y looking down after facing +z.
  // Anything missing or mismatched falls back to the gradient.
  std::array<TextureHandle, 6> cubeFaces{};
  // Panorama: one texture wrapped round the viewer, u by the compass heading
  // (u = 0.5 looking along +z, rising to the right), v by the elevation (row 0
  // straight down, the middle row at the horizon, the top row straight up).
  // A missing texture falls back to the gradient.
  TextureHandle panorama;
};

// One camera-facing square of a particle system, in world space.
struct BillboardParticle {
  Vec3 position;
  float size = 1;  // full width in metres
  Color color = Color::white();
  float rotation = 0;  // degrees about the view axis
};

struct ParticleBatch {
  std::span<const BillboardParticle> particles;
  Material material = Material::additive(Color::white());
  int layer = 0;
};

// A polyline drawn as a ribbon turned towards the camera.
struct LineStrip {
  std::vector<Vec3> points;  // world space
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();
  Material material = Material::unlit(Color::white());
  int layer = 0;
};

struct DebugLine {
  Vec3 from, to;
  Color color = Color::white();
};

struct FrameDescription {
  std::vector<CameraDesc> cameras;
  std::vector<DrawItem> items;
  DirectionalLight sun;
  std::vector<PointLight> pointLights;  // the first 8 are used
  Color ambient{0.35f, 0.35f, 0.4f, 1};
  Fog fog;
  Sky sky;
  std::vector<ParticleBatch> particles;
  std::vector<LineStrip> lines;
  // Thin lines, drawn by cameras whose mask holds debugLayer: depth tested,
  // or over everything the camera drew with debugLinesOnTop.
  std::vector<DebugLine> debugLines;
  int debugLayer = 0;
  bool debugLinesOnTop = false;
  // Camera whose view the shadow map covers; -1 = the first enabled perspective camera by depth.
  int shadowCamera = -1;
};

struct FrameStats {
  int drawCalls = 0;        // every draw, shadow map and sky included
  int triangles = 0;
  int shadowDrawCalls = 0;  // part of drawCalls
  int shadowTriangles = 0;  // part of triangles
  int visibleItems = 0;     // draw items seen by at least one camera
  int meshUploads = 0;
  int textureUploads = 0;
  constexpr bool operator==(const FrameStats&) const = default;
};

struct FrameResult {
  FrameStats stats;
  // Per draw item: bit c set when camera c (index in FrameDescription::cameras) sees it.
  std::vector<uint32_t> visibleCameras;
  bool visible(size_t item) const { return item < visibleCameras.size() && visibleCameras[item] != 0; }
};

}  // namespace zuvo::render
