// Fit-to-width text: a line wider than maxWidth shrinks to fit, a narrower
// one keeps its size, and the shipped game-over restart lines fit their plate
// in every language.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "csv/csv_reader.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/io/files.h"
#include "platform/render/font_library.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::test {
namespace {

// Measures laid-out text against a width limit, first on a label made in code and then on the real
// restart label. The first test compares the width and fitted size of one TextMesh as its text and
// maxWidth change. The second reads the plate width, character size and limit from the stage
// template and the translations from the string table, then lays out both restart messages for
// each language row. Both need the shared font, so they stop at once without it.
TEST(TextFit, AWideLineShrinksToTheWidthAndANarrowOneKeepsItsSize) {
  ASSERT_NE(sharedFont(), nullptr);
  Engine engine;
  TextMesh* text = engine.createObject("Label")->addComponent<TextMesh>();
  text->characterSize = 0.5f;
  text->text = "TOUCHEZ L'ÉCRAN POUR RECOMMENCER";
  // Taken before maxWidth is set, so this is the unfitted width that the last check must get back.
  const float natural = text->layoutSize().x;
  ASSERT_GT(natural, 4.0f);
  text->maxWidth = 4.0f;
  EXPECT_LE(text->layoutSize().x, 4.0f + 1e-3f);
  // Together with the upper bound this keeps the result between 3.8 and 4.0, so shrinking far too
  // much fails as well.
  EXPECT_GT(text->layoutSize().x, 3.8f) << "shrunk just enough";
  EXPECT_LT(text->fittedCharacterSize(), 0.5f);
  text->text = "OK";
  // The limit of 4 is still set, so the size must follow the new text and not keep the earlier
  // shrink.
  EXPECT_FLOAT_EQ(text->fittedCharacterSize(), 0.5f);
  EXPECT_LT(text->layoutSize().x, 4.0f);
  text->maxWidth = 0;
  text->text = "TOUCHEZ L'ÉCRAN POUR RECOMMENCER";
  EXPECT_FLOAT_EQ(text->layoutSize().x, natural) << "0 means no fit";
}

TEST(TextFit, TheRestartLineFitsTheGameOverPlateInEveryLanguage) {
  ASSERT_NE(sharedFont(), nullptr);
  std::ifstream file(assetRoot() + "/templates/stage_screens.json");
  const nlohmann::json screens = nlohmann::json::parse(file);
  float plateWidth = 0, characterSize = 0, maxWidth = 0;
  for (const auto& o : screens["objects"]) {
    for (const auto& c : o.value("components", nlohmann::json::array())) {
      if (o["name"] == "Restart_Plate" && c["type"] == "MeshFilter") plateWidth = c["fields"]["size"][0];
      if (o["name"] == "Restart_Text" && c["type"] == "TextMesh") {
        characterSize = c["fields"]["characterSize"];
        // A template without the field reads as 0, which means no fit and is refused by the
        // assertion below.
        maxWidth = c["fields"].value("maxWidth", 0.0f);
      }
    }
  }
  ASSERT_GT(plateWidth, 0);
  ASSERT_GT(maxWidth, 0) << "the restart line fits itself to the plate";
  // Binary mode hands the parser the bytes as stored, with no line-ending translation.
  std::ifstream table(assetRoot() + "/text/zuvostrings.csv", std::ios::binary);
  const std::string csv((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
  const std::vector<TextRow> rows = CSVReader::Parse(csv);
  // One row per language. Adding or removing a language means changing this count too.
  ASSERT_EQ(rows.size(), 7u);
  Engine engine;
  TextMesh* text = engine.createObject("Restart_Text")->addComponent<TextMesh>();
  text->characterSize = characterSize;
  text->maxWidth = maxWidth;
  for (const char* key : {"TAP SCREEN TO RESTART", "RESTARTING"}) {
    for (const TextRow& language : rows) {
      ASSERT_TRUE(language.count(key)) << key;
      text->text = language.at(key);
      // At least 0.2 units of the plate's width must stay uncovered, so text that exactly fills
      // the plate fails.
      EXPECT_LE(text->layoutSize().x, plateWidth - 0.2f) << text->text;
    }
  }
}

}  // namespace
}  // namespace zuvo::test
