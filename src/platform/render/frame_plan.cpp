/*
 * Decides once per item whether it can be drawn and where its box lies, then takes the enabled
 * cameras by depth, culling, sorting and batching for each, and ends with the shadow casters.
 * Batches are first made with empty item spans, while their indices pile up in one shared scratch
 * list and a parallel list of ranges records each batch's start and count. The last step turns the
 * ranges into spans, so it must visit the batches in the order they were made. Statistics are
 * added up along the way.
 */
#include "platform/render/frame_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <tuple>

#include "platform/render/render_log.h"

namespace zuvo::render {
namespace {

// Only the sort uses this key. Whether two items may share a batch is decided by comparing the
// materials themselves, so a field missing here could cost extra batches but would not by itself
// join unlike materials.
auto materialKey(const Material& m) {
  return std::make_tuple(static_cast<int>(m.shading), static_cast<int>(m.blend), m.mainTexture.slot,
                         m.mainTexture.generation, m.color.r, m.color.g, m.color.b, m.color.a, m.textureOffset.x,
                         m.textureOffset.y, m.textureScale.x, m.textureScale.y, m.fog);
}

// The range test comes first because shifting a 32-bit value by a negative amount or by 32 and
// more is undefined. With mask 0b101, layers 0 and 2 are seen and layer 1 is not.
bool layerSeen(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

// A stable merge sort through a kept buffer: the order std::stable_sort
// gives, without its temporary allocation.
template <class Less>
void stableSort(std::vector<uint32_t>& v, std::vector<uint32_t>& buffer, Less less) {
  const size_t n = v.size();
  constexpr size_t kRun = 8;
  for (size_t lo = 0; lo < n; lo += kRun) {  // insertion-sorted runs
    const size_t hi = std::min(n, lo + kRun);
    // An element moves left only past strictly greater ones, so equal elements keep their order.
    for (size_t i = lo + 1; i < hi; ++i)
      for (size_t j = i; j > lo && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
  }
  buffer.resize(n);
  // Each round merges neighbouring sorted runs of `width` and swaps the result back into v. Twenty
  // items start as runs of 8, 8 and 4; the first round leaves 16 and 4, the second all 20. Up to 8
  // items need no round.
  for (size_t width = kRun; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      // A last run without a partner gets mid equal to hi and is just copied; it can't be left
      // out, since the whole buffer replaces v.
      const size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
      size_t a = lo, b = mid, out = lo;
      while (a < mid && b < hi) buffer[out++] = less(v[b], v[a]) ? v[b++] : v[a++];  // ties take the left run
      while (a < mid) buffer[out++] = v[a++];
      while (b < hi) buffer[out++] = v[b++];
    }
    v.swap(buffer);
  }
}

// Groups the given opaque items by mesh and material, in a stable order, into
// `batches`; their item lists go to the end of `scratch.batchItems` (spans are
// set once the plan is complete). Shadow casters (meshOnly) need no material,
// so they group by mesh alone.
void makeBatches(std::vector<uint32_t>& items, const FrameDescription& frame, const RenderResources& res, bool meshOnly,
                 std::vector<DrawBatch>& batches, FramePlan::Scratch& scratch,
                 std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
  // Indexed by item number, not by position in `items`, so sorting does not disturb it. Mirroring
  // takes part in the grouping because front-face winding is set per draw, and one instanced draw
  // cannot mix both.
  std::vector<uint8_t>& mirrored = scratch.mirrored;
  mirrored.assign(frame.items.size(), 0);
  for (uint32_t idx : items) mirrored[idx] = determinant3x3(frame.items[idx].world) < 0;
  stableSort(items, scratch.sortBuffer, [&](uint32_t a, uint32_t b) {
    const DrawItem &x = frame.items[a], &y = frame.items[b];
    if (x.mesh.slot != y.mesh.slot) return x.mesh.slot < y.mesh.slot;
    if (mirrored[a] != mirrored[b]) return mirrored[a] < mirrored[b];
    // For shadow casters this leaves items of one mesh and winding tied, and the stable sort keeps
    // them in list order.
    return !meshOnly && materialKey(x.material) < materialKey(y.material);
  });
  batches.clear();
  uint32_t head = 0;
  // An item that matches the head of the current batch extends it; any other starts a new batch.
  // Starting from an empty store, sorted items A A B give the ranges (0, 2) and (2, 1).
  for (uint32_t idx : items) {
    const DrawItem& it = frame.items[idx];
    if (!batches.empty()) {
      const DrawItem& first = frame.items[head];
      if (first.mesh == it.mesh && mirrored[idx] == mirrored[head] && (meshOnly || first.material == it.material)) {
        scratch.batchItems.push_back(idx);
        ranges.back().second += 1;
        continue;
      }
    }
    head = idx;
    ranges.emplace_back(static_cast<uint32_t>(scratch.batchItems.size()), 1);
    scratch.batchItems.push_back(idx);
    // The span stays empty for now, because later pushes to batchItems may move its storage and
    // leave a pointer dangling.
    batches.push_back({it.mesh, {}, res.meshInfo(it.mesh).triangles, mirrored[idx] != 0});
  }
}

Bounds particleBounds(const ParticleBatch& b) {
  // Starts inside out so that the first particle sets both corners. With no particles it would
  // stay that way, which is why planFrame skips empty batches before asking for a box.
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec3 hi = -lo;
  for (const BillboardParticle& p : b.particles) {
    // Half the diagonal of a unit square is about 0.707, so 0.75 leaves a little room; size 2
    // reaches 1.5 along each axis. The absolute value keeps a negative size from shrinking the
    // box.
    const float r = std::fabs(p.size) * 0.75f;  // covers a rotated square
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::fmin(lo[i], p.position[i] - r);
      hi[i] = std::fmax(hi[i], p.position[i] + r);
    }
  }
  return Bounds::fromMinMax(lo, hi);
}

Bounds lineBounds(const LineStrip& l) {
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec3 hi = -lo;
  // Half the wider end pads every point, so a strip 0.2 wide at one end and 1 at the other grows
  // by 0.5 throughout. The box may be larger than needed at the narrow end.
  const float r = std::max(std::fabs(l.startWidth), std::fabs(l.endWidth)) * 0.5f;
  for (const Vec3& p : l.points)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::fmin(lo[i], p[i] - r);
      hi[i] = std::fmax(hi[i], p[i] + r);
    }
  return Bounds::fromMinMax(lo, hi);
}

// Plane tests on NaN or infinite values give no useful answer, so callers drop whatever fails this
// check.
bool finiteBox(const Bounds& b) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(b.center[i]) || !std::isfinite(b.extents[i])) return false;
  return true;
}

}  // namespace

// Passes of the previous call are not cleared up front: they are overwritten one by one and the
// surplus is cut off at the end, which preserves the capacity of their lists. The visibility bits
// are zeroed first, so an item that gets skipped ends up seen by no camera.
void planFrame(const FrameDescription& frame, const RenderResources& res, RenderSize size,
               const RenderSettings& settings, FramePlan& plan) {
  FramePlan::Scratch& scratch = plan.scratch;
  scratch.batchItems.clear();
  std::vector<std::pair<uint32_t, uint32_t>>& ranges = scratch.batchRanges;
  ranges.clear();
  plan.size = size;
  plan.stats = FrameStats{};
  plan.shadow.active = false;
  plan.shadow.cameraIndex = 0;
  plan.shadow.projection = ShadowProjection{};
  plan.shadow.casters.clear();
  const size_t itemCount = frame.items.size();
  plan.visibleCameras.assign(itemCount, 0);
  plan.itemBounds.assign(itemCount, Bounds{});

  // World boxes and drawability, once per item.
  std::vector<uint8_t>& drawable = scratch.drawable;
  drawable.assign(itemCount, 0);
  for (size_t i = 0; i < itemCount; ++i) {
    const DrawItem& it = frame.items[i];
    const RenderResources::MeshInfo& info = res.meshInfo(it.mesh);
    if (!info.drawable) {
      // A mesh that exists but is not drawable is skipped here without this warning.
      if (!res.mesh(it.mesh)) warnOnce("stale-mesh", "a draw item refers to a missing mesh; it is not drawn");
      continue;
    }
    if (it.layer < 0 || it.layer > 31) {
      warnOnce("bad-layer", "draw item layer " + std::to_string(it.layer) + " is outside 0..31; not drawn");
      continue;
    }
    // A box supplied with the item takes precedence over the mesh's own box moved by the world
    // matrix.
    plan.itemBounds[i] = it.worldBounds ? *it.worldBounds : transformBounds(info.bounds, it.world);
    if (!finiteBox(plan.itemBounds[i])) {
      warnOnce("nan-bounds", "a draw item has a non-finite transform or bounds; not drawn");
      continue;
    }
    drawable[i] = 1;
  }

  // Cameras in depth order; ties keep the list order.
  std::vector<uint32_t>& order = scratch.order;
  order.clear();
  for (uint32_t c = 0; c < frame.cameras.size(); ++c)
    if (frame.cameras[c].enabled) order.push_back(c);
  // Lower depth is drawn first. The index has to settle ties because std::sort is not stable.
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return frame.cameras[a].depth != frame.cameras[b].depth ? frame.cameras[a].depth < frame.cameras[b].depth : a < b;
  });
  if (frame.cameras.size() > 32) warnOnce("many-cameras", "more than 32 cameras; visibility bits cover the first 32");

  FrameStats& st = plan.stats;
  size_t passCount = 0;
  for (uint32_t camIndex : order) {
    const CameraDesc& cam = frame.cameras[camIndex];
    // Passes are kept from frame to frame, with the storage of their lists.
    if (passCount == plan.passes.size()) plan.passes.emplace_back();
    CameraPass& pass = plan.passes[passCount];
    pass.cameraIndex = camIndex;
    pass.view = computeCameraView(cam, size.width, size.height);
    // The slot is not counted yet, so the next camera reuses it. A camera with an empty viewport
    // thus adds no pass, no draws and no visibility bits.
    if (pass.view.viewport.empty()) continue;
    ++passCount;
    pass.frustum = Frustum::fromViewProjection(pass.view.viewProjection);
    pass.drawSky = cam.clear == ClearMode::Sky;
    pass.transparent.clear();
    pass.particleBatches.clear();
    pass.lineStrips.clear();
    pass.debugLines = false;
    if (pass.drawSky) {
      st.drawCalls += 1;
      st.triangles += 1;  // one screen-covering triangle
    }

    std::vector<uint32_t>& opaque = scratch.items;
    opaque.clear();
    std::vector<std::pair<float, uint32_t>>& transparent = scratch.transparent;
    transparent.clear();
    for (uint32_t i = 0; i < itemCount; ++i) {
      if (!drawable[i]) continue;
      const DrawItem& it = frame.items[i];
      if (!layerSeen(cam.cullingMask, it.layer) || !pass.frustum.intersects(plan.itemBounds[i])) continue;
      // There is one bit per camera list index, not per drawing position. Cameras from index 32 on
      // still draw the item but leave no bit, as the shift would be undefined.
      if (camIndex < 32) plan.visibleCameras[i] |= 1u << camIndex;
      if (it.material.isTransparent()) {
        const Vec3 c = plan.itemBounds[i].center;
        // Orthographic views sort by depth along the view direction, perspective ones by distance
        // from the camera. The squared distance gives the same order as the distance and saves a
        // square root.
        const float d = pass.view.orthographic ? Dot(c - pass.view.position, pass.view.forward)
                                               : (c - pass.view.position).sqrMagnitude();
        transparent.emplace_back(d, i);
      } else {
        opaque.push_back(i);
      }
    }
    makeBatches(opaque, frame, res, false, pass.opaque, scratch, ranges);
    for (size_t b = 0; b < pass.opaque.size(); ++b) {
      st.drawCalls += 1;
      // makeBatches has just appended this pass's ranges, so they are the last opaque.size()
      // entries. With 7 ranges in all and 3 batches here, batch 0 reads entry 4.
      st.triangles += static_cast<int>(pass.opaque[b].trianglesPerInstance * ranges[ranges.size() - pass.opaque.size() + b].second);
    }
    // Farthest first; the item index keeps the list order among equals.
    std::sort(transparent.begin(), transparent.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (const auto& [d, i] : transparent) {
      pass.transparent.push_back(i);
      st.drawCalls += 1;
      st.triangles += static_cast<int>(res.meshInfo(frame.items[i].mesh).triangles);
    }

    for (uint32_t p = 0; p < frame.particles.size(); ++p) {
      const ParticleBatch& b = frame.particles[p];
      if (b.particles.empty() || !layerSeen(cam.cullingMask, b.layer)) continue;
      const Bounds box = particleBounds(b);
      if (!finiteBox(box) || !pass.frustum.intersects(box)) continue;
      pass.particleBatches.push_back(p);
      st.drawCalls += 1;
      // Each particle becomes one quad, hence two triangles.
      st.triangles += static_cast<int>(b.particles.size() * 2);
    }
    for (uint32_t l = 0; l < frame.lines.size(); ++l) {
      const LineStrip& line = frame.lines[l];
      if (line.points.size() < 2 || !layerSeen(cam.cullingMask, line.layer)) continue;
      const Bounds box = lineBounds(line);
      if (!finiteBox(box) || !pass.frustum.intersects(box)) continue;
      pass.lineStrips.push_back(l);
      st.drawCalls += 1;
      st.triangles += lineStripTriangles(line.points.size());
    }
    if (!frame.debugLines.empty() && layerSeen(cam.cullingMask, frame.debugLayer)) {
      // Debug lines are filtered by layer but not by the frustum, and count as one draw without
      // triangles.
      pass.debugLines = true;
      st.drawCalls += 1;
    }
  }
  // Drops passes left from an earlier frame with more cameras, and a slot taken by a camera whose
  // viewport was empty.
  plan.passes.resize(passCount);

  // An item counts once however many cameras see it: bits 0b101 add one, not two.
  for (uint32_t bits : plan.visibleCameras)
    if (bits) st.visibleItems += 1;

  // The shadow map follows one perspective camera (or the one asked for).
  const DirectionalLight& sun = frame.sun;
  if (settings.qualityLevel >= 1 && sun.enabled && sun.shadows && sun.intensity > 0 && sun.shadowStrength > 0) {
    // The requested camera wins if its index is valid and it is enabled, whatever its projection.
    // Otherwise the first perspective camera in depth order is taken, and -1 means no shadow map
    // this frame.
    int shadowCam = -1;
    if (frame.shadowCamera >= 0 && frame.shadowCamera < static_cast<int>(frame.cameras.size()) &&
        frame.cameras[frame.shadowCamera].enabled) {
      shadowCam = frame.shadowCamera;
    } else {
      for (uint32_t c : order)
        if (frame.cameras[c].projection == Projection::Perspective) {
          shadowCam = static_cast<int>(c);
          break;
        }
    }
    if (shadowCam >= 0) {
      const CameraDesc& cam = frame.cameras[shadowCam];
      const CameraView view = computeCameraView(cam, size.width, size.height);
      ShadowPlan& sp = plan.shadow;
      sp.projection = fitDirectionalShadow(view, cam, sun.direction, settings.shadowDistance, settings.shadowMapSize);
      if (sp.projection.valid) {
        sp.active = true;
        sp.cameraIndex = static_cast<uint32_t>(shadowCam);
        // Shares the list used for opaque items; the passes are finished with it by now.
        std::vector<uint32_t>& casters = scratch.items;
        casters.clear();
        for (uint32_t i = 0; i < itemCount; ++i) {
          const DrawItem& it = frame.items[i];
          if (!drawable[i] || !it.castShadows || it.material.isTransparent()) continue;
          // Casters are tested against the light's frustum, not the camera's, so an object outside
          // the view can still throw a shadow into it. The layers are those of the shadow camera.
          if (!layerSeen(cam.cullingMask, it.layer) || !sp.projection.frustum.intersects(plan.itemBounds[i])) continue;
          casters.push_back(i);
        }
        makeBatches(casters, frame, res, true, sp.casters, scratch, ranges);
        for (size_t b = 0; b < sp.casters.size(); ++b) {
          const int tris =
              static_cast<int>(sp.casters[b].trianglesPerInstance * ranges[ranges.size() - sp.casters.size() + b].second);
          st.drawCalls += 1;
          st.triangles += tris;
          st.shadowDrawCalls += 1;
          st.shadowTriangles += tris;
        }
      }
    }
  }

  // The item store is complete: point the batches into it, in the order they were made.
  size_t next = 0;
  // Runs only now because batchItems no longer grows, so its address is final. `next` walks the
  // ranges in creation order: all camera passes first, then the casters, which are empty when
  // there is no shadow.
  auto point = [&](std::vector<DrawBatch>& batches) {
    for (DrawBatch& b : batches) {
      const auto [first, count] = ranges[next++];
      b.items = std::span<const uint32_t>(scratch.batchItems.data() + first, count);
    }
  };
  for (CameraPass& pass : plan.passes) point(pass.opaque);
  point(plan.shadow.casters);
}

FramePlan planFrame(const FrameDescription& frame, const RenderResources& res, RenderSize size,
                    const RenderSettings& settings) {
  // Returning the plan by value keeps the spans valid, since moving a vector hands over its heap
  // storage without relocating the elements.
  FramePlan plan;
  planFrame(frame, res, size, settings, plan);
  return plan;
}

}  // namespace zuvo::render
