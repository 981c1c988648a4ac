#pragma once
// Turns a frame description into the ordered work of one frame, without any
// GL: cameras sorted by depth, per camera the culled items grouped into
// instanced batches (same mesh and material) and the transparent items sorted
// back to front, the shadow casters, the visibility bits and the statistics.
// The GL renderer executes a plan; the null renderer stops at the plan, so
// both report the same visibility and counts. Cost: O(items x cameras) box
// tests plus a sort per camera. Planning into a kept FramePlan reuses its
// storage, so a steady stream of similar frames allocates nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/frame_description.h"
#include "platform/render/render_resources.h"
#include "platform/render/render_settings.h"
#include "platform/render/shadow_fit.h"

namespace zuvo::render {

struct DrawBatch {
  MeshHandle mesh;
  // Draw item indices, in storage of the plan that made the batch; all share
  // the mesh and the first one's material.
  std::span<const uint32_t> items;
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

  FramePlan() = default;
  FramePlan(FramePlan&&) = default;
  FramePlan& operator=(FramePlan&&) = default;
  FramePlan(const FramePlan&) = delete;  // the batches point into this plan's storage

  // Storage behind the batches and the planning steps, kept between frames.
  struct Scratch {
    std::vector<uint32_t> batchItems;
    std::vector<std::pair<uint32_t, uint32_t>> batchRanges;  // per batch: first item, count
    std::vector<uint8_t> drawable, mirrored;
    std::vector<uint32_t> order, items, sortBuffer;
    std::vector<std::pair<float, uint32_t>> transparent;
  } scratch;
};

// Plans into `plan`, replacing what it held (its storage is reused).
void planFrame(const FrameDescription& frame, const RenderResources& resources, RenderSize size,
               const RenderSettings& settings, FramePlan& plan);
FramePlan planFrame(const FrameDescription& frame, const RenderResources& resources, RenderSize size,
                    const RenderSettings& settings);

// Triangles of a camera-facing line ribbon with n points (0 below 2).
inline int lineStripTriangles(size_t points) { return points < 2 ? 0 : static_cast<int>(points - 1) * 2; }

}  // namespace zuvo::render
