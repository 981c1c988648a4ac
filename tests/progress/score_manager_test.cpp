// The statistics table: best time and last rank per stage index.
#include <limits>

#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Checks ScoreManager's table against the settings it is read from and saved to. Changes made
// through the setters live in memory until Save writes the table, whereas SetLastPlayedStage
// stores its value at once. The make helper runs no frame, so what a test sees right after it was
// already read during creation.
class Statistics : public RoundTest {
 protected:
  ScoreManager* make() { return keep("ScoreManager")->addComponent<ScoreManager>(); }
};

TEST_F(Statistics, ReadsItsTableFromTheStoredSettingsWhenCreated) {
  settings().setFloat("0highscore", 33.5f);
  settings().setInt("0lastRank", 12);
  // A stored time that is no number is read as 0, and the log names its key.
  settings().setFloat("4highscore", std::numeric_limits<float>::quiet_NaN());
  settings().setInt("lastPlayedStage", 7);
  LogCapture logs;
  ScoreManager* s = make();
  EXPECT_EQ(s->statistiikka.size(), 19u);
  EXPECT_EQ(s->statistiikka[0].highscore, 33.5f);
  EXPECT_EQ(s->getLastRank(0), 12);
  EXPECT_EQ(s->statistiikka[4].highscore, 0);
  EXPECT_TRUE(logs.contains("4highscore"));
  EXPECT_EQ(s->lastPlayedStage, 7);
}

TEST_F(Statistics, IndicesOutsideTheTableAreIgnored) {
  ScoreManager* s = make();
  const std::vector<ScoreManager::Statistiikka> before = s->statistiikka;
  // The table has 19 slots, 0 to 18, so 19 is the first index past its end. Reading a rank there
  // gives 999999, the value for no rank.
  for (int bad : {-1, 19, INT_MIN, INT_MAX}) {
    s->setHighscore(bad, 100);
    s->setLastRank(bad, 3);
    EXPECT_EQ(s->getLastRank(bad), 999999) << bad;
  }
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(s->statistiikka[i].highscore, before[i].highscore);
    EXPECT_EQ(s->statistiikka[i].lastRank, before[i].lastRank);
  }
  s->setHighscore(18, 50);
  // The lower time is ignored, so the slot keeps 50.
  s->setHighscore(18, 20);
  EXPECT_EQ(s->statistiikka[18].highscore, 50);
}

TEST_F(Statistics, RanksOfZeroOrLessReadAsNone) {
  ScoreManager* s = make();
  // The cases run on one slot in turn: 250 after 1 reads as 250, so the last rank replaces a
  // better one.
  const std::pair<int, int> cases[] = {{0, 999999}, {-4, 999999}, {1, 1}, {250, 250}};
  for (auto [rank, read] : cases) {
    s->setLastRank(3, rank);
    EXPECT_EQ(s->getLastRank(3), read) << rank;
  }
}

TEST_F(Statistics, SaveAndDeleteAllWriteTheWholeTable) {
  ScoreManager* s = make();
  s->setHighscore(2, 44);
  s->setLastRank(2, 8);
  s->SetLastPlayedStage(5);
  EXPECT_EQ(settings().getInt("lastPlayedStage"), 5);
  s->Save();
  EXPECT_EQ(settings().getFloat("2highscore"), 44);
  EXPECT_EQ(settings().getInt("2lastRank"), 8);
  // Slot 18 was never changed, yet it has a key, because Save writes every slot.
  EXPECT_TRUE(settings().hasKey("18highscore"));
  s->DeleteAll();
  EXPECT_EQ(settings().getInt("2lastRank"), 999999);
  EXPECT_EQ(settings().getInt("lastPlayedStage"), 0);
  EXPECT_EQ(settings().getFloat("2highscore"), 44) << "best times stay";
}

TEST_F(Statistics, ARaisedBestTimeIsLostAtRestartUnlessSaved) {
  make()->setHighscore(1, 70);
  engine.destroy(&ScoreManager::Instance->gameObject());
  // The old table must be gone before the next is made, as a second one alive at the same time
  // removes itself.
  frame();
  EXPECT_EQ(make()->statistiikka[1].highscore, 0);
}

TEST_F(Statistics, OnlyOneTableLives) {
  ScoreManager* first = make();
  keep("copy")->addComponent<ScoreManager>();
  frame();
  EXPECT_EQ(ScoreManager::Instance.get(), first);
  EXPECT_EQ(engine.find("copy"), nullptr);
}

}  // namespace
}  // namespace zuvo::test
