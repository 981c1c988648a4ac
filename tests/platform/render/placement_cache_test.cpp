// What the render module keeps of a mesh renderer between frames (world
// matrix, box, MeshFilter, upload) follows every change: a moved parent or
// child, a changed or removed MeshFilter, and a new renderer in a freed slot.
#include <gtest/gtest.h>

#include "render_engine_support.h"

namespace zuvo::test {
namespace {

class RenderPlacementCache : public RenderEngineTest {
 protected:
  // The drawn position of the only item, after a frame.
  Vec3 drawnAt() {
    frame();
    EXPECT_EQ(render->lastFrame().items.size(), 1u);
    return render->lastFrame().items.empty() ? Vec3{} : render->lastFrame().items[0].world.transformPoint({});
  }
};

TEST_F(RenderPlacementCache, MovedParentsAndChildrenAreDrawnWhereTheyAre) {
  camera("Camera", {0, 0, -10});
  GameObject* holder = engine.createObject("Holder");
  MeshRenderer* r = box("Box", {0, 0, 0});
  r->transform().setParent(&holder->transform(), false);
  r->transform().setLocalPosition({1, 0, 0});
  EXPECT_LT(Distance(drawnAt(), {1, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(drawnAt(), {1, 0, 0}), 1e-5f);  // kept, still right
  holder->transform().setPosition({0, 2, 0});
  EXPECT_LT(Distance(drawnAt(), {1, 2, 0}), 1e-5f);
  r->transform().setLocalPosition({-1, 0, 0});
  EXPECT_LT(Distance(drawnAt(), {-1, 2, 0}), 1e-5f);
  // Moved out of view: culled from its new box, not the kept one.
  EXPECT_TRUE(r->isVisible());
  holder->transform().setPosition({0, 0, -50});
  frame();
  EXPECT_FALSE(r->isVisible());
}

TEST_F(RenderPlacementCache, AChangedMeshFilterBringsItsNewBox) {
  camera("Camera", {0, 0, -10});
  MeshRenderer* r = box("Box", {12, 0, 0}, {0.5f, 0.5f, 0.5f});
  frame();
  ASSERT_FALSE(r->isVisible());  // just off the side of the view
  MeshFilter* f = r->getComponent<MeshFilter>();
  f->size = {30, 1, 1};
  frame();
  EXPECT_TRUE(r->isVisible());
  const render::MeshHandle wide = render->lastFrame().items[0].mesh;
  f->mesh = "sphere";
  frame();
  EXPECT_NE(render->lastFrame().items[0].mesh, wide);
}

TEST_F(RenderPlacementCache, ARemovedFilterLeavesNothingToDrawUntilANewOneComes) {
  camera("Camera", {0, 0, -10});
  MeshRenderer* r = box("Box", {0, 0, 0});
  frame();
  ASSERT_TRUE(r->isVisible());
  engine.destroy(r->getComponent<MeshFilter>());
  frame();
  EXPECT_TRUE(render->lastFrame().items.empty());
  EXPECT_FALSE(r->isVisible());
  MeshFilter* again = r->gameObject().addComponent<MeshFilter>();
  again->mesh = "box";
  frame();
  EXPECT_EQ(render->lastFrame().items.size(), 1u);
  EXPECT_TRUE(r->isVisible());
}

TEST_F(RenderPlacementCache, ARendererInAFreedSlotGetsItsOwnPlace) {
  camera("Camera", {0, 0, -10});
  MeshRenderer* first = box("First", {2, 0, 0});
  EXPECT_LT(Distance(drawnAt(), {2, 0, 0}), 1e-5f);
  engine.destroy(&first->gameObject());
  frame();
  box("Second", {-2, 1, 0});  // may take the freed slots
  EXPECT_LT(Distance(drawnAt(), {-2, 1, 0}), 1e-5f);
}

}  // namespace
}  // namespace zuvo::test
