// A display's text reaches the text mesh on its object.
#include <gtest/gtest.h>

#include "gui/text_mesh_label.h"
#include "platform/core/engine.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {
namespace {

TEST(TextMeshLabel, ForwardsTextAndColourToTheTextMesh) {
  Engine engine;
  GameObject* o = engine.createObject("Clock");
  auto* mesh = o->addComponent<TextMesh>();
  o->addComponent<TextMeshLabel>();
  showOnLabel(*mesh, "01:02.03");
  tintLabel(*mesh, Color{1, 0, 0, 1});
  EXPECT_EQ(mesh->text, "01:02.03");
  EXPECT_EQ(mesh->color, (Color{1, 0, 0, 1}));
}

TEST(TextMeshLabel, WithoutATextMeshNothingHappens) {
  Engine engine;
  GameObject* o = engine.createObject("Bare");
  auto* label = o->addComponent<TextMeshLabel>();
  label->setText("x");  // no text mesh: a no-op, never a crash
  EXPECT_EQ(o->getComponent<TextMesh>(), nullptr);
}

}  // namespace
}  // namespace zuvo
