// The game's saved-game picker: its lines, and that a game is picked or the
// picker closed by key or press, with one answer either way.
#include <gtest/gtest.h>

#include "input/menu_test_support.h"
#include "platform/render/camera_component.h"
#include "platform/render/text_mesh_component.h"
#include "social/save_picker_overlay.h"

namespace zuvo::test {
namespace {

using services::SlotInfo;

TEST(SavePickerLinesTest, TitleAtMostTheAskedGamesAndCancel) {
  // The third value is a time in seconds since the Unix epoch. The first one falls on the last
  // second of a minute, which shows that seconds are cut and not rounded up. 0 means no time and
  // gives "-", while 1 is already a real time.
  const std::vector<SlotInfo> slots{{"zuvo", 120, 1798761599}, {"old", 80, 0}, {"third", 1, 1}, {"fourth", 1, 1}};
  struct Case {
    // Caps the games only; the title and CANCEL stay. Zero and negative values both leave no
    // games.
    int maxGames;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {3, {"SELECT SAVE", "zuvo  2026-12-31 23:59", "old  -", "third  1970-01-01 00:00", "CANCEL"}},
      {1, {"SELECT SAVE", "zuvo  2026-12-31 23:59", "CANCEL"}},
      {0, {"SELECT SAVE", "CANCEL"}},
      {-2, {"SELECT SAVE", "CANCEL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxGames);
    EXPECT_EQ(savePickerLines("Select save", slots, c.maxGames).lines, c.lines);
  }
  EXPECT_EQ(savePickerLines("Select save", {}, 3).lines, (std::vector<std::string>{"SELECT SAVE", "CANCEL"}));
  // The last argument asks for a DELETE line, which is placed between the games and CANCEL and
  // left out when there is no game to delete.
  EXPECT_EQ(savePickerLines("Select save", slots, 1, true).lines,
            (std::vector<std::string>{"SELECT SAVE", "zuvo  2026-12-31 23:59", "DELETE", "CANCEL"}));
  EXPECT_EQ(savePickerLines("Select save", {}, 3, true).lines, (std::vector<std::string>{"SELECT SAVE", "CANCEL"}))
      << "nothing to delete";
}

class SavePickerTest : public MenuWorldTest {
 protected:
  void SetUp() override {
    MenuWorldTest::SetUp();
    GameObject* cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    cam->transform().setPosition({0, 0, -10});
  }
  // Opens with two games, so the text lines are 0 title, 1 "zuvo", 2 "old" and 3 CANCEL. choose()
  // counts from the first game instead, so there CANCEL is 2.
  SavePickerOverlay* open(int maxGames = 3) {
    // Each answer is recorded as one string, so comparing the whole vector checks the flag, the
    // status and that the callback ran only once.
    return SavePickerOverlay::open("Select save", {{"zuvo", 10, 100}, {"old", 5, 50}}, maxGames,
                                   [this](bool selected, const std::string& status) {
                                     answers.push_back((selected ? "picked " : "closed ") + status);
                                   });
  }
  void key(Key k) { pressKey(k); }
  std::vector<std::string> answers;
};

TEST_F(SavePickerTest, ReturnPicksTheFocusedGameAndTheArrowsMoveTheFocus) {
  SavePickerOverlay* picker = open();
  ASSERT_NE(picker, nullptr);
  frame();
  key(Key::Down);
  key(Key::Down);
  key(Key::Down);  // stops on CANCEL
  key(Key::Up);
  const std::vector<TextMesh*> lines = picker->gameObject().getComponentsInChildren<TextMesh>();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2]->color, overlay::kHighlight) << "the second game has the focus";
  key(Key::Return);
  EXPECT_EQ(answers, (std::vector<std::string>{"picked SavedGameSelected"}));
  EXPECT_EQ(engine.findObjectOfType<SavePickerOverlay>(), nullptr) << "it closes";
}

TEST_F(SavePickerTest, EscapeOrCancelClosesWithoutAPickAndAnswersOnce) {
  open();
  frame();
  key(Key::Escape);
  // The picker has already answered by now; a further key must not add a second answer.
  key(Key::Return);
  EXPECT_EQ(answers, (std::vector<std::string>{"closed UserClosedUI"}));

  answers.clear();
  SavePickerOverlay* picker = open();
  picker->choose(2);  // the line after the two games: CANCEL
  EXPECT_EQ(answers, (std::vector<std::string>{"closed UserClosedUI"}));
}

TEST_F(SavePickerTest, APressOnAGameLinePicksIt) {
  SavePickerOverlay* picker = open();
  frame();
  const std::vector<TextMesh*> lines = picker->gameObject().getComponentsInChildren<TextMesh>();
  const Vec3 onScreen = Camera::main()->worldToScreenPoint(lines[1]->transform().position());
  EXPECT_EQ(overlay::lineAt(picker->gameObject(), onScreen.y), 1);
  tap({onScreen.x, onScreen.y});
  EXPECT_EQ(answers, (std::vector<std::string>{"picked SavedGameSelected"}));
}

// With a deleter passed to open, the choices are 0 "zuvo", 1 "old", 2 DELETE and 3 CANCEL. DELETE
// only switches the mode: the next game chosen goes to the deleter by name instead of being
// picked.
TEST_F(SavePickerTest, DeleteThenAGameHandsThatGameToTheDeleterWithTheAnswerStillToCome) {
  std::vector<std::string> deleted;
  SavePickerOverlay* picker = SavePickerOverlay::open(
      "Select save", {{"zuvo", 10, 100}, {"old", 5, 50}}, 3,
      [this](bool selected, const std::string& status) { answers.push_back((selected ? "picked " : "closed ") + status); },
      [&deleted](const std::string& name, SavePickerOverlay::Done done) {
        deleted.push_back(name);
        // The deleter must call done to finish, since the picker gives no answer of its own on
        // this path. What it passes reaches the callback unchanged, hence "closed after delete".
        done(false, "after delete");
      });
  ASSERT_NE(picker, nullptr);
  picker->choose(2);  // DELETE, after the two games
  EXPECT_TRUE(picker->deleting());
  EXPECT_TRUE(answers.empty());
  picker->choose(1);
  EXPECT_EQ(deleted, (std::vector<std::string>{"old"}));
  EXPECT_EQ(answers, (std::vector<std::string>{"closed after delete"})) << "the deleter carries the one answer on";
  frame();
  EXPECT_EQ(engine.findObjectOfType<SavePickerOverlay>(), nullptr);
}

TEST_F(SavePickerTest, WithoutACameraItAnswersNotPickedAtOnce) {
  // Takes away the camera made in SetUp; the frame lets the removal take effect before the picker
  // opens.
  engine.destroy(engine.find("Main Camera"));
  frame();
  EXPECT_EQ(open(), nullptr);
  // The callback has run before open returns null, so a caller that waits for an answer is not
  // left hanging.
  EXPECT_EQ(answers, (std::vector<std::string>{"closed UserClosedUI"}));
}

}  // namespace
}  // namespace zuvo::test
