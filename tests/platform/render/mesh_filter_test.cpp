// MeshFilter: shared library meshes, composite models and their parts,
// meshes made in code and how they reach the renderer, copies, and the load
// errors of bad mesh fields.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/scene_loader.h"
#include "platform/io/files.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_resources.h"
#include "render_engine_support.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

// Each call to filter makes a new object in the fixture's engine. The fields are assigned directly
// with no rebuild call, so the tests rely on the filter noticing changed values when its mesh or
// bounds are next asked for.
class MeshFilterTest : public RenderEngineTest {
 protected:
  MeshFilter* filter(const std::string& mesh, Vec3 size = {1, 1, 1}) {
    MeshFilter* f = engine.createObject("F")->addComponent<MeshFilter>();
    f->mesh = mesh;
    f->size = size;
    return f;
  }
};

TEST_F(MeshFilterTest, EqualPrimitivesShareOneMesh) {
  MeshFilter* a = filter("box");
  MeshFilter* b = filter("box");
  MeshFilter* c = filter("box", {2, 1, 1});
  // Assets are compared by pointer, so this checks that both filters hold the very same mesh and
  // not just equal geometry.
  EXPECT_EQ(a->meshAsset(), b->meshAsset());
  EXPECT_NE(a->meshAsset(), c->meshAsset());
  b->radius = 3;  // a box does not use the radius, so it still shares
  EXPECT_EQ(a->meshAsset(), b->meshAsset());
  ASSERT_NE(c->meshData(), nullptr);
  // A box has six faces of two triangles each. The x extent below is half the size of 2.
  EXPECT_EQ(c->meshData()->triangleCount(), 12u);
  EXPECT_NEAR(c->localBounds().extents.x, 1, 1e-6);
}

TEST_F(MeshFilterTest, PlaneUsesSizeXByZAndChangedFieldsRebuild) {
  MeshFilter* f = filter("plane", {6, 1, 4});
  // Extents are half sizes, so a 6 by 4 plane reports 3 and 2.
  EXPECT_NEAR(f->localBounds().extents.x, 3, 1e-6);
  EXPECT_NEAR(f->localBounds().extents.z, 2, 1e-6);
  f->mesh = "sphere";
  f->radius = 2;
  EXPECT_NEAR(f->localBounds().extents.y, 2, 1e-5);
  // With neither a mesh nor a model named there is nothing to build, and callers must expect a
  // null pointer from meshData.
  f->mesh = "";
  EXPECT_EQ(f->meshData(), nullptr);
}

TEST_F(MeshFilterTest, ModelsComeWholeOrByPart) {
  TempFolder folder("models");
  std::filesystem::create_directories(folder.file("models"));
  std::ofstream(folder.file("models/toy.json")) << R"({"name": "toy", "parts": [
      {"name": "base", "shape": "box", "color": [1, 0, 0]},
      {"name": "top", "shape": "box", "position": [0, 2, 0], "color": [0, 0, 1]}]})";
  setAssetRoot(folder.path());
  // The asset root and the mesh library are reached through free functions and not through the
  // fixture, so they can outlast a test. The library is emptied after each change of root so that
  // no mesh cached under another root is served.
  clearMeshLibrary();
  MeshFilter* whole = engine.createObject("Whole")->addComponent<MeshFilter>();
  whole->model = "toy";
  MeshFilter* top = engine.createObject("Top")->addComponent<MeshFilter>();
  top->model = "toy";
  top->modelPart = "top";
  ASSERT_NE(whole->meshData(), nullptr);
  ASSERT_NE(top->meshData(), nullptr);
  // The whole model merges both boxes, 2 x 12 triangles, while naming a part yields that part's 12
  // alone.
  EXPECT_EQ(whole->meshData()->triangleCount(), 24u);
  EXPECT_EQ(top->meshData()->triangleCount(), 12u);
  EXPECT_NEAR(top->localBounds().center.y, 2, 1e-6) << "a part keeps its place in the model";
  EXPECT_EQ(top->meshData()->colors.front(), (Color{0, 0, 1})) << "parts carry their colour";

  // The capture begins after the good lookups, so the message searched for below can only come
  // from the missing part.
  LogCapture log;
  MeshFilter* missing = engine.createObject("Missing")->addComponent<MeshFilter>();
  missing->model = "toy";
  missing->modelPart = "wing";
  EXPECT_EQ(missing->meshData(), nullptr);
  EXPECT_TRUE(log.contains("no part 'wing'"));
  setAssetRoot("");
  clearMeshLibrary();
}

TEST_F(MeshFilterTest, MeshesMadeInCodeReachTheRendererOncePerChange) {
  camera("Main Camera", {0, 0, -10});
  MeshRenderer* r = box("Marks", {0, 0, 0});
  MeshFilter* f = r->getComponent<MeshFilter>();
  // This keeps hold of the shared box from before the edit, so the test can show afterwards that
  // it still has its 12 triangles.
  const MeshAssetPtr library = f->meshAsset();
  // The reference is used again after a frame has been drawn, so rendering must not move or
  // replace the filter's own mesh data.
  render::MeshData& own = f->editMesh();
  EXPECT_NE(f->meshAsset(), library) << "editing takes a copy of the shared box";
  EXPECT_EQ(library->data.triangleCount(), 12u);
  frame();
  const render::MeshHandle h = render->lastFrame().items.at(0).mesh;
  ASSERT_NE(render->resources().mesh(h), nullptr);
  EXPECT_EQ(render->resources().mesh(h)->triangleCount(), 12u);

  // Three indices make a triangle, so six leave two. The vertices stay in place, which is valid
  // because nothing requires each one to be used.
  own.indices.resize(6);  // two triangles left
  // Writing through the reference from editMesh bypasses the filter, so it has to be told that the
  // data changed before the next frame uploads it.
  f->markMeshChanged();
  frame();
  EXPECT_EQ(render->lastFrame().items.at(0).mesh, h) << "the same resource, updated";
  EXPECT_EQ(render->resources().mesh(h)->triangleCount(), 2u);

  // The object and its renderer still exist here; the frame simply gets no item for a mesh without
  // triangles.
  f->setMesh(render::MeshData{});
  frame();
  EXPECT_TRUE(render->lastFrame().items.empty()) << "an empty mesh draws nothing";
  // Assigning a field takes precedence over the mesh set in code, so that mesh is dropped and the
  // object is drawn again.
  f->mesh = "sphere";  // a changed field rebuilds from the fields
  frame();
  EXPECT_EQ(render->lastFrame().items.size(), 1u);
}

TEST_F(MeshFilterTest, CopiesShareLibraryMeshesButNotMeshesMadeInCode) {
  MeshFilter* shared = filter("box");
  GameObject* copy = engine.instantiate(shared->gameObject());
  EXPECT_EQ(copy->getComponent<MeshFilter>()->meshAsset(), shared->meshAsset());

  MeshFilter* own = filter("box");
  own->editMesh().indices.resize(3);
  own->markMeshChanged();
  MeshFilter* ownCopy = engine.instantiate(own->gameObject())->getComponent<MeshFilter>();
  ASSERT_NE(ownCopy->meshData(), nullptr);
  EXPECT_EQ(ownCopy->meshData()->triangleCount(), 1u);
  // Emptying the copy's index list must leave the original's single triangle alone, which shows
  // that instantiate duplicated the data and not just a pointer to it.
  ownCopy->editMesh().indices.clear();
  EXPECT_EQ(own->meshData()->triangleCount(), 1u);
}

// The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores. The fields text is a complete JSON object pasted into the scene, and error is a
// fragment to look for in the message.
struct BadFieldCase {
  const char* name;
  const char* fields;
  const char* error;
};
void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

// RenderEngineTest already brings in ::testing::Test, so only the parameter interface is added.
// TestWithParam would add a second Test base.
class MeshFilterFieldTest : public RenderEngineTest, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(MeshFilterFieldTest, BadFieldsAreLoadErrors) {
  LogCapture log;
  const std::string text = std::string(R"({"objects": [{"id": 1, "name": "Thing", "components": [
      {"type": "MeshFilter", "fields": )") + GetParam().fields + "}]}]}";
  std::vector<std::string> errors;
  auto parsed = parseSceneText(text, "test", errors);
  // The scene is well-formed JSON, so parsing has to succeed even with a bad field; the problem is
  // expected from the build step.
  ASSERT_NE(parsed, nullptr);
  buildSceneObjects(engine, *parsed, errors);
  // Both steps append to the same list, so exactly one entry means the bad field was reported once
  // and caused no follow-up errors.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MeshFilterFieldTest,
    ::testing::Values(BadFieldCase{"unknown_primitive", R"({"mesh": "teapot"})", "not box, sphere"},
                      BadFieldCase{"mesh_and_model", R"({"mesh": "box", "model": "car"})", "either mesh or model"},
                      BadFieldCase{"missing_model", R"({"model": "no_such_model"})", "model 'no_such_model' not found"},
                      BadFieldCase{"part_without_model", R"({"modelPart": "wheel"})", "modelPart needs a model"},
                      BadFieldCase{"flat_box", R"({"mesh": "box", "size": [1, 0, 1]})", "size must be positive"},
                      BadFieldCase{"few_segments", R"({"mesh": "sphere", "segments": 2})", "segments must be 3..128"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::test
