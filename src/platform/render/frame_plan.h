#pragma once
// Turns a frame description into the ordered work of one frame, without any
// GL: cameras sorted by depth, per camera the culled items grouped into
// instanced batches (same mesh and material) and the transparent items sorted
// back to front, the shadow casters, the visibility bits and the statistics.
// The GL renderer executes a plan; the null renderer stops at the plan, so
// both report the same visibility and counts. Cost: O(items x cameras) box
// tests plus a sort per camera; allocations reuse nothing (a plan per frame).
#include <cstdint>
#include <vector>

#include "platform/render/frame_description.h"
#include "platform/render/render_resources.h"
#include "platform/render/render_settings.h"
#include "platform/render/shadow_fit.h"

namespace zuvo::render {

struct DrawBatch {
  MeshHandle mesh;
  std::vector<uint32_t> items;  // draw item indices; all share the mesh and the first one's material
  uint32_t trianglesPerInstance = 0;
  bool mirrored = false;  // negative-determinant transforms: front faces wind the other way
};

struct CameraPass {
  uint32_t cameraIndex = 0;
  CameraView view;
  Frustum frustum;
  bool drawSky = false;
  std::vector<DrawBatch> opaque;
  std::vector<uint32_t> transparent;     // draw items, farthest first
  std::vector<uint32_t> particleBatches; // indices into FrameDescription::particles
  std::vector<uint32_t> lineStrips;      // indices into FrameDescription::lines
  bool debugLines = false;
};

struct ShadowPlan {
  bool active = false;
  uint32_t cameraIndex = 0;
  ShadowProjection projection;
  std::vector<DrawBatch> casters;
};

struct FramePlan {
  RenderSize size;
  std::vector<CameraPass> passes;  // in drawing order
  ShadowPlan shadow;
  std::vector<uint32_t> visibleCameras;  // per draw item
  std::vector<Bounds> itemBounds;        // per draw item, world space
  FrameStats stats;                      // draws and triangles the plan will issue
};

FramePlan planFrame(const FrameDescription& frame, const RenderResources& resources, RenderSize size,
                    const RenderSettings& settings);

// Triangles of a camera-facing line ribbon with n points (0 below 2).
inline int lineStripTriangles(size_t points) { return points < 2 ? 0 : static_cast<int>(points - 1) * 2; }

}  // namespace zuvo::render
