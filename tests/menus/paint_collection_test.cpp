// The collection screen's layout of the tape wall and its back key.
#include "menus/kooste.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Builds the collection screen's tape wall from a small template and checks the copies' places,
// names and letter sizes, then leaves through the back key. The template carries the child names
// the wall looks up, "cover", "lbIcon" and "levelname", and its own position is the origin of the
// layout.
class CollectionScreen : public RoundTest {
 protected:
  GameObject* tapeTemplate() {
    GameObject* tape = engine.createObject("VHS");
    tape->transform().setPosition({-10, 5, 2});
    for (const char* part : {"cover", "lbIcon"}) {
      GameObject* o = engine.createObject(part);
      o->transform().setParent(&tape->transform());
      o->addComponent<MeshRenderer>();
    }
    GameObject* label = engine.createObject("levelname");
    label->transform().setParent(&tape->transform());
    label->addComponent<TextMesh>();
    return tape;
  }
};

TEST_F(CollectionScreen, TapesFillTwoRowsAndLongNamesAreDrawnSmaller) {
  useBareScenes({"splash", "title", "everyplay"});
  enterScene("everyplay");
  GameObject* tape = tapeTemplate();
  Kooste* wall = engine.createObject("Kooste")->addComponent<Kooste>();
  wall->vhs = ObjectRef(tape);
  frame();
  ASSERT_EQ(wall->tapes().size(), 19u);
  // Ten tapes fill the upper row at 6.28 m steps and nine the lower, 7.4 m down, at 7 m steps.
  // Tape 12 is the third of the lower row: x = -10 + 14 = 4, y = -2.4. The sampled names of nine
  // letters or more get size 0.4.
  struct Case {
    size_t index;
    Vec3 at;
    const char* name;
    float size;
  } cases[] = {{0, {-10, 5, 2}, "MALL", 0.5f},
               {3, {-10 + 3 * 6.28f, 5, 2}, "HIGHWAY", 0.5f},
               {10, {-10, 5 - 7.4f, 2}, "HOCKEY", 0.5f},
               {12, {-10 + 2 * 7.0f, 5 - 7.4f, 2}, "TRAILERPARK", 0.4f},
               {18, {-10 + 8 * 7.0f, 5 - 7.4f, 2}, "AFTERMATH", 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& t = *wall->tapes()[c.index];
    EXPECT_NEAR(t.transform().position().x, c.at.x, 1e-4);
    EXPECT_NEAR(t.transform().position().y, c.at.y, 1e-4);
    EXPECT_NEAR(t.transform().position().z, c.at.z, 1e-4);
    const TextMesh* label = t.transform().find("levelname")->gameObject().getComponent<TextMesh>();
    EXPECT_EQ(label->text, c.name);
    EXPECT_FLOAT_EQ(label->characterSize, c.size);
  }
  EXPECT_FALSE(tape->activeSelf());

  auto* back = keep("Back")->addComponent<ScriptedBackKey>();
  back->pressed = true;
  frame();
  // The key counts as pressed for a single frame; the next one completes the change to the title.
  back->pressed = false;
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "title");
}

}  // namespace
}  // namespace zuvo::test
