// What ships: the "zuvostrings" table (seven full rows, upper-case keys that
// cover every word shown by a scene text) and the language screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "csv/button_language.h"
#include "csv/csv_reader.h"
#include "csv/kieli.h"
#include "csv/lokalisaattori.h"
#include "platform/text/upper_case.h"
#include "game_registry.h"
#include "platform/core/core_test_support.h"
#include "platform/core/scene_loader.h"
#include "platform/io/files.h"
#include "platform/io/text_resources.h"
#include "platform/physics/box_collider.h"
#include "platform/render/text_mesh_component.h"
#include "common/stage_catalogue.h"

namespace zuvo::test {
namespace {

// The keys are read from the raw first line and not from the rows CSVReader::Read returns, because
// a row looked up by key can't show that the header lists a key twice. If the table can't be
// loaded, the list is empty.
std::vector<std::string> shippedKeys() {
  const std::optional<std::string> text = loadTextResource("zuvostrings");
  if (!text) return {};
  std::vector<std::string> keys;
  // Each cell is copied into its own string, so the list outlives the local text.
  for (std::string_view cell : CSVReader::SplitCells(CSVReader::SplitLines(*text)[0]))
    keys.emplace_back(CSVReader::TrimQuotes(cell));
  return keys;
}

// A text a player reads as words: two letters or more, no digits, no small letters.
bool isWord(const std::string& text) {
  int letters = 0;
  for (char c : text) {
    // Without the cast, a byte such as 0xC3 is negative where char is signed and would never pass
    // the 0xC0 test below.
    const auto u = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '#') return false;
    // In UTF-8 only the first byte of a multi-byte letter is 0xC0 or above, so "Ä" (C3 84) counts
    // as one letter and not two.
    letters += (c >= 'A' && c <= 'Z') || u >= 0xC0;
  }
  // The loop rejects only the small letters a to z; the comparison also drops a text with other
  // letters that toUpperText would change.
  return letters >= 2 && toUpperText(text) == text;
}

class LocalizationContent : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    engine.scenes().setTemplateFolder(assetRoot() + "/templates");
  }
  // The objects of one scene file, built but not woken.
  std::vector<GameObject*> build(const std::string& path, std::vector<std::string>& errors) {
    const std::optional<std::string> text = readFile(path);
    if (!text) {
      errors.push_back("cannot read " + path);
      return {};
    }
    // A file that can't be read or parsed gives an empty list, and the reason is found only in
    // errors.
    auto parsed = parseSceneText(*text, path, errors);
    return parsed ? buildSceneObjects(engine, *parsed, errors) : std::vector<GameObject*>{};
  }
};

TEST_F(LocalizationContent, TableHasSevenFullRowsUnderUpperCaseKeys) {
  const std::vector<std::string> keys = shippedKeys();
  const std::vector<TextRow> rows = CSVReader::Read("zuvostrings");
  ASSERT_EQ(rows.size(), static_cast<size_t>(kKieliCount));
  // An empty key list would let the loop below pass without checking a cell, so the test stops
  // here.
  ASSERT_GT(keys.size(), 1u);
  // The set keeps one of each key: A, B, A gives 2 against 3.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key is listed twice";
  for (const std::string& key : keys) {
    EXPECT_EQ(toUpperText(key), key);
    for (size_t language = 0; language < rows.size(); ++language) {
      // A key absent from a row and a key with an empty cell both fail, each naming the key and
      // the row.
      const auto cell = rows[language].find(key);
      EXPECT_TRUE(cell != rows[language].end() && !cell->second.empty()) << key << " in row " << language;
    }
  }
  // The Kieli value serves as the row index, so the order of the rows must match the enum.
  EXPECT_EQ(rows[static_cast<int>(Kieli::english)].at("PAUSED"), "PAUSED");
}

TEST_F(LocalizationContent, EveryWordOfASceneTextIsAKey) {
  std::set<std::string> exempt = {"II", "ZUVO"};
  // Stage keys are upper-cased because isWord lets only upper-case texts through to the
  // comparison.
  for (const StageInfo& stage : stageList()) exempt.insert(toUpperText(stage.key));
  exempt.insert(toUpperText(holidayStage().key));
  const std::vector<std::string> list = shippedKeys();
  const std::set<std::string> keys(list.begin(), list.end());
  for (const auto& entry : std::filesystem::directory_iterator(assetRoot() + "/scenes")) {
    if (entry.path().filename() == "scenes.json" || entry.path().extension() != ".json") continue;
    std::vector<std::string> errors;
    for (GameObject* root : build(entry.path().string(), errors)) {
      for (TextMesh* mesh : root->getComponentsInChildren<TextMesh>(true)) {
        if (!isWord(mesh->text) || exempt.count(mesh->text)) continue;
        EXPECT_TRUE(keys.count(mesh->text)) << '"' << mesh->text << "\" in " << entry.path().filename();
      }
    }
  }
}

TEST_F(LocalizationContent, LanguageScreenHasOneFlagPerLanguage) {
  std::vector<std::string> errors;
  const std::vector<GameObject*> objects = build(assetRoot() + "/scenes/language.json", errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  // The set collects each flag's language as a number; if the flag for 3 were absent, it would
  // hold six values and differ from the list below.
  std::set<int> languages;
  bool heading = false;
  for (GameObject* o : objects) {
    if (auto* button = o->getComponent<buttonLanguage>()) {
      languages.insert(static_cast<int>(button->kielivalinta));
      EXPECT_EQ(button->whereTo, "title");
      EXPECT_EQ(o->tag(), "Button");
      EXPECT_NE(o->getComponent<BoxCollider>(), nullptr);
      EXPECT_NE(o->getComponent<SpriteRenderer>(), nullptr);
    }
    auto* text = o->getComponent<TextMesh>();
    // One matching object is enough, but the text and its translator must sit on the same object.
    heading |= text && text->text == "SELECT LANGUAGE" && o->getComponent<Lokalisaattori>();
  }
  EXPECT_EQ(languages, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(heading);
}

}  // namespace
}  // namespace zuvo::test
