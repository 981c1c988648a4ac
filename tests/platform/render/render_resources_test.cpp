// The resource store: generation-checked handles, versions for uploads, lazy bounds.
#include <gtest/gtest.h>

#include "platform/render/primitive_meshes.h"
#include "platform/render/render_resources.h"
#include "render_test_support.h"

namespace zuvo::render {
namespace {

TEST(RenderResources, DestroyedHandlesResolveToNothingEvenWhenTheSlotIsReused) {
  RenderResources r;
  const MeshHandle a = r.createMesh(primitives::box());
  r.destroyMesh(a);
  const MeshHandle b = r.createMesh(primitives::quad());
  // The rest of the test depends on this: with separate slots, the stale handle would fail without
  // its generation being compared.
  EXPECT_EQ(a.slot, b.slot) << "slot reused";
  EXPECT_EQ(r.mesh(a), nullptr);
  ASSERT_NE(r.mesh(b), nullptr);
  EXPECT_EQ(r.mesh(b)->vertexCount(), 4u);
  // Asking about a stale handle is allowed and gives an info that isn't drawable.
  EXPECT_FALSE(r.meshInfo(a).drawable);
  r.destroyMesh(a);  // a second destroy of the old handle leaves the new mesh alone
  EXPECT_NE(r.mesh(b), nullptr);
  EXPECT_EQ(r.mesh(MeshHandle{}), nullptr);

  const TextureHandle t = r.createTexture(Texture(2, 2));
  r.destroyTexture(t);
  EXPECT_EQ(r.texture(t), nullptr);
  // Version 0 stands for no texture.
  EXPECT_EQ(r.textureVersion(t), 0u);
}

TEST(RenderResources, EveryChangeMovesTheVersionAndRefreshesBounds) {
  RenderResources r;
  const MeshHandle h = r.createMesh(primitives::box());
  const uint64_t v0 = r.meshSlot(h.slot).version;
  EXPECT_EQ(r.meshInfo(h).bounds.extents, (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(r.meshInfo(h).triangles, 12u);

  // The edit goes straight into the stored mesh, so the store learns of it through
  // markMeshChanged(). An upload that compares versions would miss an edit left unmarked.
  MeshData* edit = r.editMesh(h);
  ASSERT_NE(edit, nullptr);
  for (Vec3& p : edit->positions) p = p * 4;
  EXPECT_EQ(r.meshSlot(h.slot).version, v0) << "editing alone is not a change";
  r.markMeshChanged(h);
  const uint64_t v1 = r.meshSlot(h.slot).version;
  EXPECT_GT(v1, v0);
  // Half sizes of 0.5 times 4. The bounds were already read once above, so a cached result that
  // outlived the change would fail here.
  EXPECT_EQ(r.meshInfo(h).bounds.extents, (Vec3{2, 2, 2}));
  EXPECT_TRUE(r.setMesh(h, primitives::quad()));
  EXPECT_GT(r.meshSlot(h.slot).version, v1);
  EXPECT_EQ(r.meshInfo(h).triangles, 2u);
}

TEST(RenderResources, InvalidMeshIsKeptButNotDrawableAndStaleWritesWarn) {
  testing::LogCapture logs;
  RenderResources r;
  MeshData broken = primitives::quad();
  // Three indices are added so that the count stays a multiple of three. The one fault is then 99,
  // in a quad of 4 vertices.
  broken.indices.push_back(99);
  broken.indices.push_back(0);
  broken.indices.push_back(1);
  const MeshHandle h = r.createMesh(broken);
  EXPECT_NE(r.mesh(h), nullptr);
  EXPECT_FALSE(r.meshInfo(h).drawable);
  EXPECT_TRUE(logs.contains("out of range"));
  EXPECT_FALSE(r.meshInfo(r.createMesh(MeshData{})).drawable) << "empty";
  r.destroyMesh(h);
  // Writing to a destroyed or empty handle changes nothing: it returns false and logs.
  EXPECT_FALSE(r.setMesh(h, primitives::box()));
  EXPECT_FALSE(r.setTexture(TextureHandle{}, Texture(1, 1)));
  EXPECT_TRUE(logs.contains("destroyed or empty"));
}

}  // namespace
}  // namespace zuvo::render
