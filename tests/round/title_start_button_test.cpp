// The title's PLAY button commits a new game as the stage screen's new-game
// button does: the stage, the pursuers' speed and the missing defaults are
// stored and saved, the stage is selected, and the loading screen follows once.
#include <gtest/gtest.h>

#include "round/round_test_support.h"
#include "round/title_start_button.h"

namespace zuvo::test {
namespace {

class TitleStart : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.setSettings(SettingsStore::openSqlite(folder_.file("settings.db")));
    useBareScenes({"splash", "title", "loading"});
    makeManagers();
    enterScene("title");
  }
  TitleStartButton* button(float enemySpeed = 19) {
    GameObject* o = engine.createObject("Play_Button");
    o->setActive(false);
    TitleStartButton* b = o->addComponent<TitleStartButton>();
    b->enemySpeed = enemySpeed;
    o->setActive(true);
    return b;
  }
  // The stored settings as the next start of the game reads them from disk.
  std::unique_ptr<SettingsStore> reopened() { return SettingsStore::openSqlite(folder_.file("settings.db")); }

 private:
  TempFolder folder_{"title-start"};
};

TEST_F(TitleStart, AFreshInstallGetsTheStageThePursuitSpeedAndTheDefaults) {
  settings().setFloat("ESpeed", 16);  // left by a pursuer of an earlier round
  TitleStartButton* play = button();
  play->Click();
  play->Click();
  const std::unique_ptr<SettingsStore> disk = reopened();
  EXPECT_FLOAT_EQ(disk->getFloat("ESpeed"), 19.0f);
  EXPECT_EQ(disk->getString("Levelname"), "mall");
  EXPECT_EQ(disk->getString("LevelNameCache"), "mall");
  EXPECT_EQ(disk->getString("CurrentSelection"), "mall");
  EXPECT_FLOAT_EQ(disk->getFloat("MusicVolume"), 1.0f);
  EXPECT_FLOAT_EQ(disk->getFloat("SFXVolume"), 0.6f);
  EXPECT_TRUE(disk->hasKey("Score"));
  EXPECT_TRUE(disk->hasKey("Time"));
  EXPECT_EQ(disk->getString("PlayerName"), "Player name");
  EXPECT_EQ(disk->getString("RecordName"), "Player name");
  EXPECT_EQ(gm->currentSelection, "mall");
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "loading");
}

TEST_F(TitleStart, StoredChoicesStayAndTheScenesSpeedIsUsed) {
  settings().setFloat("MusicVolume", 0.25f);
  settings().setFloat("SFXVolume", 0.0f);
  settings().setInt("Score", 7);
  settings().setString("PlayerName", "Aino");
  gm->niceTime = "01:02.03";
  button(23)->Click();
  EXPECT_FLOAT_EQ(settings().getFloat("ESpeed"), 23.0f);
  EXPECT_FLOAT_EQ(settings().getFloat("MusicVolume"), 0.25f);
  EXPECT_FLOAT_EQ(settings().getFloat("SFXVolume"), 0.0f);
  EXPECT_EQ(settings().getInt("Score"), 7);
  EXPECT_EQ(settings().getString("RecordName"), "Aino") << "the record name follows the stored player name";
  EXPECT_EQ(gm->niceTime, "00:00.00");
}

}  // namespace
}  // namespace zuvo::test
