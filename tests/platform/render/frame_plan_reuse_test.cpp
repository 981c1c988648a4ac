// Planning into a kept FramePlan: a run of different frames (items and
// cameras coming and going, shadows on and off) gives each frame exactly the
// plan a fresh one would, batches and orders included; batches follow the
// mesh order and keep their items in order.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/frame_plan.h"
#include "platform/render/primitive_meshes.h"

namespace zuvo::render {
namespace {

std::vector<std::vector<uint32_t>> batchItems(const std::vector<DrawBatch>& batches) {
  std::vector<std::vector<uint32_t>> out;
  for (const DrawBatch& b : batches) out.emplace_back(b.items.begin(), b.items.end());
  return out;
}

void expectSamePlan(const FramePlan& kept, const FramePlan& fresh) {
  EXPECT_EQ(kept.stats, fresh.stats);
  EXPECT_EQ(kept.visibleCameras, fresh.visibleCameras);
  ASSERT_EQ(kept.passes.size(), fresh.passes.size());
  for (size_t p = 0; p < kept.passes.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(kept.passes[p].cameraIndex, fresh.passes[p].cameraIndex);
    EXPECT_EQ(batchItems(kept.passes[p].opaque), batchItems(fresh.passes[p].opaque));
    EXPECT_EQ(kept.passes[p].transparent, fresh.passes[p].transparent);
    EXPECT_EQ(kept.passes[p].particleBatches, fresh.passes[p].particleBatches);
    EXPECT_EQ(kept.passes[p].lineStrips, fresh.passes[p].lineStrips);
  }
  EXPECT_EQ(kept.shadow.active, fresh.shadow.active);
  EXPECT_EQ(batchItems(kept.shadow.casters), batchItems(fresh.shadow.casters));
}

struct Shape {
  int items;
  int cameras;
  bool sun;
};

FrameDescription frameOf(const Shape& s, MeshHandle box, MeshHandle ball) {
  FrameDescription f;
  for (int c = 0; c < s.cameras; ++c) {
    CameraDesc cam;
    cam.position = {float(c) * 3, 2, -20};
    cam.depth = float(s.cameras - c);  // drawn in reverse list order
    cam.enabled = c != 1 || s.cameras < 3;
    f.cameras.push_back(cam);
  }
  f.sun.enabled = s.sun;
  for (int i = 0; i < s.items; ++i) {
    DrawItem it;
    it.mesh = i % 3 == 0 ? ball : box;
    it.world = Matrix4::trs({float(i % 7) - 3, float(i % 5) - 2, float(i % 11)}, {});
    it.material = i % 4 == 0 ? Material::transparent({1, 1, 1, 0.5f}) : Material::lit({float(i % 2), 0.5f, 0.5f});
    f.items.push_back(it);
  }
  return f;
}

TEST(FramePlanReuse, EveryFrameGetsTheFreshPlan) {
  RenderResources resources;
  const MeshHandle box = resources.createMesh(primitives::box());
  const MeshHandle ball = resources.createMesh(primitives::sphere(0.5f, 8));
  RenderSettings settings;
  settings.qualityLevel = 1;
  const Shape shapes[] = {{40, 1, true}, {200, 3, true}, {5, 2, false}, {0, 1, true}, {120, 2, true}, {120, 3, false}};
  FramePlan kept;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(::testing::Message() << s.items << " items, " << s.cameras << " cameras");
    const FrameDescription f = frameOf(s, box, ball);
    planFrame(f, resources, {1280, 720}, settings, kept);
    const FramePlan fresh = planFrame(f, resources, {1280, 720}, settings);
    expectSamePlan(kept, fresh);
    // Batches come in mesh order, and keep the items' own order inside.
    for (const CameraPass& pass : kept.passes) {
      uint32_t lastMesh = 0;
      for (const DrawBatch& b : pass.opaque) {
        EXPECT_GE(b.mesh.slot, lastMesh);
        lastMesh = b.mesh.slot;
        for (size_t i = 1; i < b.items.size(); ++i) EXPECT_LT(b.items[i - 1], b.items[i]);
      }
    }
  }
}

}  // namespace
}  // namespace zuvo::render
