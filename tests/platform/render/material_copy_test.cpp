// Renderer materials: shared until written through material(), which makes
// a copy for that renderer alone; the frame draws each renderer's own result.
#include <gtest/gtest.h>

#include "render_engine_support.h"

namespace zuvo::test {
namespace {

// Fixture for the sharing rules: sharedMaterial() looks at what a renderer uses without separating
// it, while material() gives it a copy of its own first. Tests check either the renderers directly
// or, through drawnColor, the items of the last frame.
class MaterialCopyTest : public RenderEngineTest {
 protected:
  // Clones the whole game object, not just the renderer, so the copy starts with the source's
  // transform and has to be moved before drawnColor can tell the two apart.
  MeshRenderer* copyOf(const MeshRenderer& source, const std::string& name) {
    GameObject* o = engine.instantiate(source.gameObject());
    o->setName(name);
    return o->getComponent<MeshRenderer>();
  }
  // Finds the renderer's item by exact world position and returns the first match, so renderers
  // must stand at different places. It reads the last frame, so call frame() after a change. A
  // miss records a failure and returns a default colour.
  Color drawnColor(const MeshRenderer* r) {
    const auto& items = render->lastFrame().items;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].world.translation() == r->transform().position()) return items[i].material.color;
    ADD_FAILURE() << "not drawn: " << r->gameObject().name();
    return {};
  }
};

TEST_F(MaterialCopyTest, CopiesOfOneSourceShareUntilOneWritesItsOwn) {
  MeshRenderer* source = box("Source", {0, 0, 0});
  MeshRenderer* a = copyOf(*source, "A");
  MeshRenderer* b = copyOf(*source, "B");
  EXPECT_EQ(a->sharedMaterial(), source->sharedMaterial());
  EXPECT_EQ(b->sharedMaterial(), source->sharedMaterial());

  // The first call makes the copy. The reference is kept so that its address can be compared with
  // a later call's.
  Material& own = a->material();
  own.color = {1, 0, 0};
  EXPECT_TRUE(a->hasOwnMaterial());
  EXPECT_NE(a->sharedMaterial(), source->sharedMaterial());
  EXPECT_EQ(b->sharedMaterial()->color, Color::white());
  EXPECT_EQ(source->sharedMaterial()->color, Color::white());
  EXPECT_EQ(&a->material(), &own) << "the copy is made once";

  // Writing the shared material reaches everyone still sharing it.
  b->sharedMaterial()->color = {0, 0, 1};
  EXPECT_EQ(source->sharedMaterial()->color, (Color{0, 0, 1}));
  EXPECT_EQ(a->material().color, (Color{1, 0, 0}));
}

TEST_F(MaterialCopyTest, TheFrameDrawsEachRenderersOwnMaterial) {
  camera("Main Camera", {0, 0, -10});
  MeshRenderer* source = box("Source", {-2, 0, 0});
  MeshRenderer* a = copyOf(*source, "A");
  // Positions -2, 0 and 2 keep the three items distinct for drawnColor.
  a->gameObject().transform().setLocalPosition({0, 0, 0});
  MeshRenderer* b = copyOf(*source, "B");
  b->gameObject().transform().setLocalPosition({2, 0, 0});
  a->material().color = {0, 1, 0};
  a->material().texture = "checker";
  frame();
  EXPECT_EQ(drawnColor(a), (Color{0, 1, 0}));
  EXPECT_EQ(drawnColor(b), Color::white());
  EXPECT_EQ(drawnColor(source), Color::white());
}

TEST_F(MaterialCopyTest, SharingOnPurposeAndLeavingIt) {
  MeshRenderer* a = box("A", {0, 0, 0});
  MeshRenderer* b = box("B", {1, 0, 0});
  auto shared = std::make_shared<Material>();
  shared->surface = SurfaceType::Unlit;
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);
  // Although the material was assigned explicitly, writing through material() still separates a
  // from it, leaving b and the shared object untouched.
  a->material().color = {1, 1, 0};
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_EQ(shared->color, Color::white());
  EXPECT_EQ(a->material().surface, SurfaceType::Unlit) << "the copy starts from the shared values";

  // Assigning a shared material drops a's own copy, so its yellow is gone and the white of the
  // shared one returns.
  a->setSharedMaterial(shared);
  EXPECT_FALSE(a->hasOwnMaterial());
  EXPECT_EQ(a->sharedMaterial()->color, Color::white());

  LogCapture log;
  // Null is refused with a log message and the previous material stays in place, so the renderer
  // is not left without one.
  a->setSharedMaterial(nullptr);
  EXPECT_EQ(a->sharedMaterial(), shared);
  EXPECT_TRUE(log.contains("null material"));
}

TEST_F(MaterialCopyTest, CopyingARendererWithItsOwnMaterialCopiesThatToo) {
  MeshRenderer* a = box("A", {0, 0, 0});
  a->material().color = {1, 0, 0};
  MeshRenderer* clone = copyOf(*a, "Clone");
  // Written after cloning: the clone must keep red, which shows that it received a separate copy
  // and not a reference to a's material.
  a->material().color = {0, 1, 0};
  EXPECT_EQ(clone->sharedMaterial()->color, (Color{1, 0, 0}));
}

TEST_F(MaterialCopyTest, RenderersFromSceneFieldsStartWithTheirOwnMaterials) {
  engine.scenes().setRegistry({"render_pixels"});
  engine.scenes().loadScene(0);
  frame();
  MeshRenderer* ground = engine.find("Ground")->getComponent<MeshRenderer>();
  MeshRenderer* lit = engine.find("Lit Box")->getComponent<MeshRenderer>();
  MeshRenderer* hidden = engine.find("Hidden Box")->getComponent<MeshRenderer>();
  EXPECT_EQ(ground->sharedMaterial()->color, (Color{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(hidden->sharedMaterial()->surface, SurfaceType::Unlit);
  // Blackening one renderer's material must not reach the ground, whose colour came from its own
  // scene fields.
  lit->material().color = {0, 0, 0};
  EXPECT_EQ(ground->sharedMaterial()->color, (Color{0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace zuvo::test
