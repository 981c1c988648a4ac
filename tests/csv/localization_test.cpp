// The manager's lookups and the self-translating scene texts.
#include <gtest/gtest.h>

#include "common/localized_text.h"
#include "csv/lokalisaattori.h"
#include "localization_test_support.h"

namespace zuvo::test {
namespace {

// Row 1 is Finnish; "É" is one character in two bytes.
const std::string kTable =
    "LANGUAGE NAME,PAUSED,DASH,ACCENT,YES,EMPTY\n"
    "ENGLISH,PAUSED,-,E,YES,\n"
    "SUOMI,TAUKO,-,\xC3\x89,JA,\n";

class LocalizedTexts : public LocalizationTest {};

TEST_F(LocalizedTexts, SceneTextsTakeTheirRowTextUnlessItIsOneCharacterOrNone) {
  shipTable(kTable);
  makeManager();
  settings().setInt("Language", 1);
  struct Case {
    const char* shown;
    const char* expected;
  } cases[] = {
      {"Paused", "TAUKO"},    // the key is the text in capitals
      {"YES", "JA"},          // two characters are enough
      {"DASH", "DASH"},       // "-" is not applied
      {"ACCENT", "ACCENT"},   // nor is one accented letter
      {"EMPTY", "EMPTY"},     // nor an empty cell
      {"MISSING", "MISSING"}, // a missing key keeps the scene text
  };
  for (const Case& c : cases) EXPECT_EQ(sceneText<Lokalisaattori>(c.shown)->text, c.expected) << c.shown;
  EXPECT_EQ(sceneText<LokalisaattoriUI>("paused")->text, "TAUKO");
  EXPECT_EQ(localize("PAUSED"), "TAUKO");
  EXPECT_EQ(localize("MISSING"), "");
}

TEST_F(LocalizedTexts, ALanguageWithoutARowReadsTheFirstRow) {
  shipTable(kTable);
  makeManager();
  for (int language : {2, 9, -1}) {
    settings().setInt("Language", language);
    EXPECT_EQ(localize("YES"), "YES") << language;
    EXPECT_EQ(sceneText<Lokalisaattori>("yes")->text, "YES") << language;
  }
}

TEST_F(LocalizedTexts, WithoutATableTextsKeepTheirSceneText) {
  LogCapture log;
  shipTable(nullptr);
  makeManager();
  frame();
  EXPECT_TRUE(log.contains("LOCALIZATION FILE MISSING"));
  EXPECT_EQ(sceneText<Lokalisaattori>("PAUSED")->text, "PAUSED");
  EXPECT_EQ(localize("PAUSED"), "");
}

TEST_F(LocalizedTexts, ADamagedTableIsLoggedWithItsLinesAndItsDamagedTextsKeepTheSceneText) {
  LogCapture log;
  // Line 3 has an unbalanced quote; the file ends inside line 5.
  shipTable("LANGUAGE NAME,PAUSED,YES\nENGLISH,PAUSED,YES\nFRANCAIS,\"PAUSE,OUI\nSUOMI,TAUKO,JOO\nITALIANO,PAUSA");
  makeManager();
  EXPECT_TRUE(log.contains("text table \"zuvostrings\" line 3: unbalanced double quotes"));
  EXPECT_TRUE(log.contains("text table \"zuvostrings\" line 5: 2 of 3 cells, cut short"));
  EXPECT_TRUE(log.contains("the text table has 4 language rows of 7"));
  struct Case {
    int language;
    const char* shown;
    const char* expected;
  } cases[] = {
      {1, "Paused", "Paused"},  // the damaged French row translates nothing
      {1, "Yes", "Yes"},
      {2, "Paused", "TAUKO"},   // the row after it keeps its place
      {2, "Yes", "JOO"},
      {3, "Paused", "Paused"},  // the cut last cell is not used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + c.shown);
    settings().setInt("Language", c.language);
    EXPECT_EQ(sceneText<Lokalisaattori>(c.shown)->text, c.expected);
  }
}

TEST_F(LocalizedTexts, TheFirstTranslatingTextStoresEnglishWhenNoLanguageIsStored) {
  ASSERT_FALSE(settings().hasKey("Language"));
  EXPECT_EQ(sceneText<LokalisaattoriUI>("PAUSED")->text, "PAUSED");  // no manager at all
  EXPECT_TRUE(settings().hasKey("Language"));
  EXPECT_EQ(settings().getInt("Language", -1), 0);
  EXPECT_EQ(localize("PAUSED"), "");
}

TEST_F(LocalizedTexts, TheFirstManagerServesEveryScene) {
  shipTable(kTable);
  useBareScenes({"splash", "title"});
  enterScene("splash");
  LocalizationManager* first = makeManager();
  EXPECT_EQ(settings().getInt("Language", -1), 0);  // stored when absent
  GameObject* copy = engine.createObject("Copy");
  copy->addComponent<LocalizationManager>();
  EXPECT_TRUE(copy->isDoomed());
  enterScene("title");
  frame();
  ASSERT_EQ(LocalizationManager::Instance.get(), first);
  settings().setInt("Language", 1);
  EXPECT_EQ(localizedText("PAUSED"), "TAUKO");  // through the TextLocalizer slot
  engine.destroy(&first->gameObject());
  frame();
  EXPECT_EQ(localize("PAUSED"), "");
  EXPECT_EQ(localizedText("PAUSED"), "PAUSED");  // the slot is empty again
}

}  // namespace
}  // namespace zuvo::test
