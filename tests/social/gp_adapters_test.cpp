// The cloud slot and the achievement list on the services client: answers
// reach the right caller, failed and late answers change nothing they should
// not, and the cloud save runs its check end to end on the fake.
#include <gtest/gtest.h>

#include "social/achievement_records_adapter.h"
#include "social/cloud_save.h"
#include "social/cloud_slot_adapter.h"
#include "social/gp_test_support.h"
#include "social/save_picker_overlay.h"
#include "platform/render/camera_component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::test {
namespace {

using services::RequestKind;
using services::Status;

// Both adapters sit on the gateway's own object, so startGateway() has to come before they are
// added.
class AdapterTest : public GatewayTest {
 protected:
  void SetUp() override {
    GatewayTest::SetUp();
    startGateway();
    slot = gp->gameObject().addComponent<CloudSlotAdapter>();
    records = gp->gameObject().addComponent<AchievementRecordsAdapter>();
  }
  CloudSlotAdapter* slot = nullptr;
  AchievementRecordsAdapter* records = nullptr;
};

TEST_F(AdapterTest, ReadsAndWritesGoToTheSlotOpenedLast) {
  std::vector<std::string> seen;
  // Without an open slot the read is answered with a failure text and sends no request, which is
  // why a single ReadSlot request is counted further down.
  slot->read([&](const CloudStatus& s, auto) { seen.push_back("read before open " + s.name); });
  slot->open("zuvo", [&](const CloudStatus& s) { seen.push_back("open " + s.name); });
  frame();
  // commit() takes no slot name. The request gets its id "zuvo" from the open that succeeded
  // before it.
  slot->commit("2 unlocks, Bank: 10", {'a', 'b'}, [&](const CloudStatus& s, const std::string& d) {
    seen.push_back("commit " + s.name + " " + d);
  });
  // Holding starts here so that the open and the commit still get the fake's own answers, while
  // the read waits for the one given by hand.
  holdAnswers(RequestKind::ReadSlot);
  slot->read([&](const CloudStatus& s, std::optional<std::vector<std::uint8_t>> data) {
    seen.push_back("read " + s.name + " " + (data ? std::string(data->begin(), data->end()) : "<never written>"));
  });
  frame();
  const auto commits = requestsOf(RequestKind::CommitSlot);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].request.id, "zuvo");
  EXPECT_EQ(commits[0].request.bytes, "ab");
  const auto reads = requestsOf(RequestKind::ReadSlot);
  ASSERT_EQ(reads.size(), 1u);
  // A successful answer with no bytes stands for a slot that was never written: the caller gets
  // nullopt, not an empty vector.
  fake->answer(reads[0].handle, Status::Ok, services::Bytes{});
  frame();
  const std::vector<std::string> expected = {"read before open no slot open", "open ok",
                                             "commit ok 2 unlocks, Bank: 10", "read ok <never written>"};
  EXPECT_EQ(seen, expected);
}

TEST_F(AdapterTest, AFailedOpenLeavesNoSlotOpenAndABadReadAnswerIsAFailure) {
  slot->open("zuvo", [](const CloudStatus&) {});
  frame();
  fake->setRule(RequestKind::OpenSlot, {Status::Failed, std::nullopt, services::AnswerDelay{}});
  // Starts as true so that the check below passes only if the callback has run and reported the
  // failure.
  bool opened = true;
  slot->open("other", [&](const CloudStatus& s) { opened = s.success; });
  frame();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(slot->openedSlot().has_value()) << "a failed open must not leave the older slot in use";

  // The empty rule replaces the failing one, so "zuvo" opens again and the read has a slot to go
  // to.
  fake->setRule(RequestKind::OpenSlot, {});
  slot->open("zuvo", [](const CloudStatus&) {});
  frame();
  holdAnswers(RequestKind::ReadSlot);
  // The optional tells a callback that did not run (nullopt) from one that reported a failure
  // (false). Either a success status or delivered data would make it true.
  std::optional<bool> readOk;
  slot->read([&](const CloudStatus& s, auto data) { readOk = s.success || data.has_value(); });
  fake->answerWithWrongPayload(requestsOf(RequestKind::ReadSlot).back().handle);
  frame();
  ASSERT_TRUE(readOk.has_value());
  EXPECT_FALSE(*readOk);
}

TEST_F(AdapterTest, TheAchievementTableIsFilledOnlyByTheNewestRequest) {
  holdAnswers(RequestKind::LoadAchievements);
  records->BuildAchievementTable();
  records->BuildAchievementTable();
  const auto asked = requestsOf(RequestKind::LoadAchievements);
  ASSERT_EQ(asked.size(), 2u);
  using List = std::vector<services::AchievementState>;
  fake->answer(asked[1].handle, Status::Ok, List{{"a", true}, {"b", false}});
  // The older request is answered last, two frames late, and frame(3) runs past that delay. Its
  // "stale" entry must neither replace the newer list nor be added to it.
  fake->answer(asked[0].handle, Status::Ok, List{{"stale", true}}, {2, 0});
  frame(3);
  const std::map<std::string, bool> expected = {{"a", true}, {"b", false}};
  EXPECT_EQ(records->achievementTable(), expected);

  // The table holds "a" and "b" at this point, so finding it empty after the failure shows that
  // the old entries were dropped.
  records->BuildAchievementTable();
  fake->answer(requestsOf(RequestKind::LoadAchievements).back().handle, Status::Failed);
  frame();
  EXPECT_TRUE(records->achievementTable().empty()) << "a new request starts from an empty table";

  // One entry is put in beforehand, so an empty list proves that the callback ran and passed on an
  // empty result for the failed request.
  std::vector<AchievementInfo> listed(1);
  records->loadAchievements([&](const std::vector<AchievementInfo>& l) { listed = l; });
  fake->answer(requestsOf(RequestKind::LoadAchievements).back().handle, Status::Failed);
  frame();
  EXPECT_TRUE(listed.empty());
  EXPECT_FALSE(records->achievementId("achievement_mall_noob").empty());
  EXPECT_TRUE(records->achievementId("achievement_car").empty());
}

TEST_F(AdapterTest, ThePickerListsThePlayersGamesOnItsOwnScreenAndAnswersThePick) {
  GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>();
  // Four slots are listed but the picker is asked for at most three, so "d" must not appear: three
  // games plus title, DELETE and CANCEL make the six texts counted below.
  fake->setRule(RequestKind::ListSlots, {Status::Ok, services::Payload{std::vector<services::SlotInfo>{
                                                         {"zuvo", 40, 0}, {"b", 1, 0}, {"c", 1, 0}, {"d", 1, 0}}},
                                         services::AnswerDelay{}});
  std::vector<std::string> answers;
  const auto record = [&answers](bool selected, const std::string& status) {
    answers.push_back(std::to_string(selected) + " " + status);
  };
  // showPicker() first asks the client for the slots. The overlay appears only with that answer,
  // hence the frames before it is looked up.
  slot->showPicker("Select save", 3, record);
  EXPECT_EQ(engine.findObjectOfType<SavePickerOverlay>(), nullptr) << "the list comes first";
  frame(2);
  SavePickerOverlay* picker = engine.findObjectOfType<SavePickerOverlay>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->gameObject().getComponentsInChildren<TextMesh>().size(), 6u) << "title, three games, DELETE, CANCEL";
  EXPECT_TRUE(answers.empty()) << "nothing is picked for the player";
  // Choices are numbered from the top: 0 to 2 are the games, 3 is DELETE and 4 is CANCEL.
  picker->choose(0);
  EXPECT_EQ(answers, (std::vector<std::string>{"1 SavedGameSelected"}));

  // DELETE, then a game: the client is asked to delete it and the picker shows again.
  answers.clear();
  slot->showPicker("Select save", 3, record);
  frame(2);
  picker = engine.findObjectOfType<SavePickerOverlay>();
  ASSERT_NE(picker, nullptr);
  picker->choose(3);  // DELETE, after the three games
  // After DELETE the next choice names the game to remove instead of picking it, so index 1
  // deletes "b" and no answer goes to the caller yet.
  picker->choose(1);
  frame(3);
  const auto deletes = requestsOf(RequestKind::DeleteSlot);
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].request.id, "b");
  // The overlay is looked up again because the one shown after the deletion need not be the object
  // used before. The rule still lists four slots, so three games are shown and CANCEL stays at
  // index 4.
  picker = engine.findObjectOfType<SavePickerOverlay>();
  ASSERT_NE(picker, nullptr) << "shown again with the games left";
  EXPECT_TRUE(answers.empty());
  picker->choose(4);  // CANCEL
  EXPECT_EQ(answers, (std::vector<std::string>{"0 UserClosedUI"})) << "one answer for the whole pick";

  answers.clear();
  // When the list cannot be loaded, no overlay opens and the caller still gets its one answer: not
  // selected, with the status name as text.
  fake->setRule(RequestKind::ListSlots, {Status::Failed, std::nullopt, services::AnswerDelay{}});
  slot->showPicker("Select save", 3, record);
  frame(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"0 failed"}));
  EXPECT_EQ(engine.findObjectOfType<SavePickerOverlay>(), nullptr);
}

TEST_F(AdapterTest, TheCloudCheckUploadsTheFirstCopyThroughTheClient) {
  // The text is no valid progress record, which does not matter here: with nothing in the cloud to
  // compare, the local copy is uploaded byte for byte.
  engine.settings().setString("MySaves", "local progress text");
  CloudSave* cloud = keep("CloudSave")->addComponent<CloudSave>();
  cloud->CheckCloudSave();
  // The check is a chain of requests, each waiting for the answer to the one before, so it needs
  // several frames until the commit is answered and requestPending() is false again.
  frame(4);
  const auto commits = requestsOf(RequestKind::CommitSlot);
  ASSERT_EQ(commits.size(), 1u) << "the fake's slot was never written, so the local copy goes up";
  EXPECT_EQ(commits[0].request.id, "zuvo");
  EXPECT_EQ(commits[0].request.bytes, "local progress text");
  EXPECT_FALSE(cloud->requestPending());
}

}  // namespace
}  // namespace zuvo::test
