// The running time, the game-over time and the best-time line.
#include <optional>

#include "common/text_label.h"
#include "platform/render/text_mesh_component.h"
#include "progress/time_displays.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Checks the on-screen times against the round clock and the stored records, with this label
// standing in for the real text so that tests can read what was written. The fixture puts a label
// and a display on one object, then rounds are started, advanced by frames and ended at chosen
// times. The running time follows the clock, the game-over time is written once, and the best-time
// line is refreshed after the record has been stored. Where timing matters, the expected texts
// count frames of 1/60 s.
class RecordingLabel : public Component, public TextLabel {
 public:
  std::string text;
  std::vector<Color> colors;
  void setText(std::string_view t) override { text = t; }
  // Colours are appended, not replaced, so a test can tell one colour change from the same colour
  // set again in each frame.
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
    // The label goes on the object before the display, because a display may do its work as soon
    // as it is added; HiTime has already written settings when this returns.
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
  // With the frame above this makes 59 frames, about 0.98 s, still short of the 1 s record.
  frame(58);
  gm->currentTimeScore = 1.0f;  // equal is not past
  // Called by hand so that the display judges exactly 1.0 before another frame moves the clock on.
  t->Update();
  EXPECT_TRUE(label->colors.empty());
  // 61 frames are about 1.017 s, the first check past the record.
  frame(2);
  EXPECT_EQ(label->colors, std::vector<Color>{t->recordtimeColor});
  EXPECT_EQ(label->text, gm->getFormattedTime());
  frame(60);
  EXPECT_EQ(label->colors.size(), 1u);
  // 121 frames are 2.0167 s; the hundredths are cut off, giving .01.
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
  // 75.258 s is 1 min 15.258 s, and the hundredths are cut to 25, not rounded to 26.
  EXPECT_EQ(label->text, "01:15.25");
  EXPECT_TRUE(t->done);
  // Once done is set, a later change of the clock must not reach the text.
  gm->time = 99;
  frame();
  EXPECT_EQ(t->niceTime, "01:15.25");
}

TEST_F(TimeDisplays, ABestTimeLineShowsOnlyWithARecordName) {
  RecordingLabel* label = nullptr;
  auto* line = display<HiTime>(&label);
  // The fallback of -1 would come back if the key were missing, so reading 0 proves that the
  // display stored it.
  EXPECT_EQ(settings().getFloat("mall_time", -1), 0) << "a never played stage gains a stored time of 0";
  EXPECT_EQ(settings().getString("mall_niceTime"), "00:00.00");
  frame();
  EXPECT_EQ(line->shownText, "");
  // Storing the RecordName key is enough to bring up the line in the next frame; the display is
  // not rebuilt.
  settings().setString("RecordName", "");
  frame();
  EXPECT_EQ(label->text, "HIGH-SCORE 00:00.00");
}

TEST_F(TimeDisplays, ABestTimeLineCanTakeItsStageFromTheScene) {
  settings().setFloat("title_time", 75.258f);
  GameObject* o = engine.createObject("Line");
  // The object stays inactive while it is put together, so useLevelname is set before the line
  // wakes and picks its stage.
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
  // The line also writes the formatted time back, derived from the title_time stored at the start.
  EXPECT_EQ(settings().getString("title_niceTime"), "01:15.25");
}

// The game-over screen as the stages build it: its best-time line shows the
// stored best after this round's record step, not the one from before it.
TEST_F(TimeDisplays, TheGameOverScreensBestTimeIsTheBestAfterTheRound) {
  struct Case {
    const char* name;
    std::optional<float> storedBest;
    float roundTime;
    const char* lineInRound;
    const char* lineAfter;
    bool newRecord;
  };
  const Case cases[] = {
      {"first record", std::nullopt, 50.0f, "00:00.00", "00:50.00", true},
      {"beaten record", 40.0f, 75.258f, "00:40.00", "01:15.25", true},
      {"record not beaten", 80.0f, 50.0f, "01:20.00", "01:20.00", false},
  };
  engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  GameObject* screens = engine.scenes().loadTemplate("stage_screens");
  ASSERT_NE(screens, nullptr);
  settings().setString("RecordName", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the record the previous case left behind; an empty storedBest means that the key
    // must be absent.
    settings().deleteKey("mall_time");
    if (c.storedBest) settings().setFloat("mall_time", *c.storedBest);
    GameObject* shown = engine.instantiate(*screens);
    GameObject* line = engine.find("Best_Time");
    ASSERT_NE(line, nullptr);
    auto* text = line->getComponent<TextMesh>();
    startRound();
    frame();
    EXPECT_EQ(text->text, c.lineInRound);
    endRoundAt(c.roundTime);
    frame();
    EXPECT_EQ(gm->newRecord, c.newRecord);
    // Longer times are better: 75.258 beats 40, while 50 does not beat 80, so that line stays at
    // 01:20.00.
    EXPECT_EQ(text->text, c.lineAfter);
    EXPECT_EQ(settings().getString("mall_niceTime"), c.lineAfter);
    // The screen is found by object name, so this copy has to be gone before the next case looks
    // for Best_Time.
    engine.destroy(shown);
    frame();
  }
}

// A restart reloads the stage while the last round is still over: the line
// made then waits for the next round's end, not the old one.
TEST_F(TimeDisplays, ABestTimeLineMadeAfterAGameOverWaitsForTheNextRound) {
  settings().setString("RecordName", "");
  startRound();
  endRoundAt(30.0f);
  RecordingLabel* label = nullptr;
  auto* line = display<HiTime>(&label);
  frame();
  EXPECT_EQ(label->text, "HIGH-SCORE 00:30.00");
  startRound();
  frame(30);
  settings().setFloat("mall_time", 99.0f);  // changed behind its back: not read mid-round
  frame();
  EXPECT_EQ(line->niceTime, "00:30.00");
  // 100.5 s also beats the 99 planted during the round, so it becomes the record and shows as 1
  // min 40.5 s.
  endRoundAt(100.5f);
  frame();
  EXPECT_EQ(label->text, "HIGH-SCORE 01:40.50");
}

}  // namespace
}  // namespace zuvo::test
