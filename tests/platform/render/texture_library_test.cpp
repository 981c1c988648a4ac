// Textures by name: built-in ones, ones registered from code, PNG files from
// the asset folder, and unknown names; pixels read from the bottom left.
#include "platform/render/texture_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/files.h"
#include "platform/render/render_api.h"
#include "platform/render/screenshot.h"
#include "render_engine_support.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

using TextureLibraryTest = RenderEngineTest;

// Fills the 2x2 image with the top colour, then overwrites row 0, so row 1 keeps the fill. Two
// different rows make a vertical flip show up in the pixel checks.
render::Texture twoRows(Color bottom, Color top) {
  render::Texture t(2, 2, top);
  t.setPixel(0, 0, bottom);
  t.setPixel(1, 0, bottom);
  return t;
}

TEST_F(TextureLibraryTest, RegisteredTexturesAreReadableFromTheBottomLeft) {
  graphics::registerTexture("paint_red", twoRows({1, 0, 0}, {0, 0, 1}));
  const render::Texture* t = graphics::findTexture("paint_red");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPixel(0, 0), (Color{1, 0, 0}));
  EXPECT_EQ(t->getPixel(0, 1), (Color{0, 0, 1}));

  // The handle is taken before the second registration so that the comparison below spans the
  // replacement. Both rows of the new image are green, so pixel (0, 0) must change from red.
  const render::TextureHandle h = render->textures().find("paint_red");
  graphics::registerTexture("paint_red", twoRows({0, 1, 0}, {0, 1, 0}));
  EXPECT_EQ(render->textures().find("paint_red"), h) << "a new texture under an old name keeps its handle";
  EXPECT_EQ(graphics::findTexture("paint_red")->getPixel(0, 0), (Color{0, 1, 0}));
  EXPECT_NE(graphics::findTexture("softDot"), nullptr);
}

TEST_F(TextureLibraryTest, PngFilesUnderTheAssetFolderLoadOnFirstUse) {
  TempFolder folder("textures");
  std::filesystem::create_directories(folder.file("textures"));
  // The lookup below uses the bare name: "decal" stands for textures/decal.png under the asset
  // root.
  ASSERT_TRUE(render::writePng(folder.file("textures/decal.png"), twoRows({1, 1, 0}, {0, 0, 0})));
  setAssetRoot(folder.path());
  const render::Texture* t = graphics::findTexture("decal");
  // The root is changed before the assertions because a failed ASSERT returns from the test at
  // once and would leave the temporary folder as the root.
  setAssetRoot("");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPixel(1, 0), (Color{1, 1, 0})) << "the file's bottom row is row 0";
  EXPECT_EQ(t->getPixel(1, 1), Color::black());
}

TEST_F(TextureLibraryTest, UnknownNamesWarnOnceAndDrawUntextured) {
  LogCapture log;
  EXPECT_FALSE(render->textures().find("no_such_texture").valid());
  // Asked twice on purpose: logging on each miss would make the count below 2.
  EXPECT_FALSE(render->textures().find("no_such_texture").valid());
  EXPECT_FALSE(render->textures().find("../escape").valid());
  EXPECT_FALSE(render->textures().find("").valid());
  int lines = 0;
  // The comparison yields 0 or 1, so the sum counts the lines that mention the name.
  for (const std::string& l : log.lines) lines += l.find("no_such_texture") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.contains("not a plain asset name"));

  camera("Main Camera", {0, 0, -5});
  box("Box", {0, 0, 0})->material().texture = "no_such_texture";
  frame();
  ASSERT_EQ(render->lastFrame().items.size(), 1u);
  EXPECT_FALSE(render->lastFrame().items[0].material.mainTexture.valid());
}

}  // namespace
}  // namespace zuvo::test
