// The running time, the game-over time and the best-time line.
#include "common/text_label.h"
#include "progress/time_displays.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

class RecordingLabel : public Component, public TextLabel {
 public:
  std::string text;
  std::vector<Color> colors;
  void setText(std::string_view t) override { text = t; }
  void setColor(Color c) override { colors.push_back(c); }
};

class TimeDisplays : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall", "title"});
    makeManagers();
    enterScene("mall");
  }
  template <class T>
  T* display(RecordingLabel** label) {
    GameObject* o = engine.createObject("Display");
    *label = o->addComponent<RecordingLabel>();
    return o->addComponent<T>();
  }
};

TEST_F(TimeDisplays, TheRunningTimeTurnsYellowOnlyOncePastTheRecord) {
  settings().setFloat("mall_time", 1.0f);
  RecordingLabel* label = nullptr;
  auto* t = display<TimeTextDynamicCS>(&label);
  startRound();
  frame();  // the display starts and reads the record
  EXPECT_EQ(t->levelcode, "mall_time");
  EXPECT_EQ(t->levelRecord, 1.0f);
  frame(58);
  gm->currentTimeScore = 1.0f;  // equal is not past
  t->Update();
  EXPECT_TRUE(label->colors.empty());
  frame(2);
  EXPECT_EQ(label->colors, std::vector<Color>{t->recordtimeColor});
  EXPECT_EQ(label->text, gm->getFormattedTime());
  frame(60);
  EXPECT_EQ(label->colors.size(), 1u);
  EXPECT_EQ(label->text, "00:02.01");
  gm->GameOver();
  frame(60);
  EXPECT_EQ(label->text, "00:02.01") << "stands still after the round";
}

TEST_F(TimeDisplays, TheGameOverTimeIsWrittenOnceWhenTheRoundEnds) {
  RecordingLabel* label = nullptr;
  auto* t = display<TimeTextStatic>(&label);
  startRound();
  frame(30);
  EXPECT_EQ(label->text, "");
  endRoundAt(75.258f);
  frame();
  EXPECT_EQ(label->text, "01:15.25");
  EXPECT_TRUE(t->done);
  gm->time = 99;
  frame();
  EXPECT_EQ(t->niceTime, "01:15.25");
}

TEST_F(TimeDisplays, ABestTimeLineShowsOnlyWithARecordName) {
  RecordingLabel* label = nullptr;
  auto* line = display<HiTime>(&label);
  EXPECT_EQ(settings().getFloat("mall_time", -1), 0) << "a never played stage gains a stored time of 0";
  EXPECT_EQ(settings().getString("mall_niceTime"), "00:00.00");
  frame();
  EXPECT_EQ(line->shownText, "");
  settings().setString("RecordName", "");
  frame();
  EXPECT_EQ(label->text, "HIGH-SCORE 00:00.00");
}

TEST_F(TimeDisplays, ABestTimeLineCanTakeItsStageFromTheScene) {
  settings().setFloat("title_time", 75.258f);
  GameObject* o = engine.createObject("Line");
  o->setActive(false);
  auto* line = o->addComponent<HiTime>();
  line->useLevelname = true;
  o->setActive(true);
  EXPECT_EQ(line->level, "mall");
  enterScene("title");
  o = engine.createObject("Line");
  o->setActive(false);
  line = o->addComponent<HiTime>();
  line->useLevelname = true;
  o->setActive(true);
  EXPECT_EQ(line->levelcode, "title_time");
  EXPECT_EQ(line->niceTime, "01:15.25");
  EXPECT_EQ(settings().getString("title_niceTime"), "01:15.25");
}

}  // namespace
}  // namespace zuvo::test
