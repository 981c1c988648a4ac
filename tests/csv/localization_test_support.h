#pragma once
// A fixture for the localization components: the game's types registered and
// a text table of the test's own under a temporary asset root.
#include <fstream>
#include <string>

#include "csv/localization_manager.h"
#include "platform/io/files.h"
#include "platform/render/text_mesh_component.h"
#include "round/round_test_support.h"

namespace zuvo::test {

class LocalizationTest : public RoundTest {
 protected:
  void TearDown() override {
    setAssetRoot("");
    RoundTest::TearDown();
  }
  // Ships `csv` as "zuvostrings"; without it the registry names a missing file.
  void shipTable(const std::string* csv) {
    std::filesystem::create_directories(assets_.file("text"));
    std::ofstream(assets_.file("text/resources.json")) << R"({ "zuvostrings": "zuvostrings.csv" })";
    if (csv) std::ofstream(assets_.file("text/zuvostrings.csv"), std::ios::binary) << *csv;
    setAssetRoot(assets_.path());
  }
  void shipTable(const std::string& csv) { shipTable(&csv); }
  LocalizationManager* makeManager() { return keep("LocalizationManager")->addComponent<LocalizationManager>(); }
  // A scene text with translator T on it, after its first frame.
  template <class T>
  TextMesh* sceneText(const std::string& text) {
    GameObject* o = engine.createObject("Text " + text);
    auto* mesh = o->addComponent<TextMesh>();
    mesh->text = text;
    o->addComponent<T>();
    frame();
    return mesh;
  }

 private:
  TempFolder assets_{"l10n-assets"};
};

}  // namespace zuvo::test
