// The cloud save against a scripted slot: what the check uploads, what a
// load takes, and that a bad cloud copy or an empty payload changes nothing.
#include <gtest/gtest.h>

#include "round/round_test_support.h"
#include "round/save_tools.h"
#include "social/cloud_save.h"
#include "social/cloud_test_support.h"

namespace zuvo::test {
namespace {

// Stage keys owned in a cloud copy beyond the free items, in this order.
const char* const kExtraUnlocks[] = {"beach", "desert", "moon", "arena"};

class CloudSaveTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "title"});
    // The store and the slot are in place before the cloud save is added, and the frame comes
    // after all three, so it finds both when it starts.
    store = keep("DataManager")->addComponent<DataManager>();
    slot = keep("Services")->addComponent<FakeCloudSlot>();
    cloudObject = keep("GPManager");
    cloud = cloudObject->addComponent<CloudSave>();
    frame();
    // The bank is set before the save so that localText holds 1000, the figure the comparisons
    // below are built around.
    setLocalBank(1000);
    store->Save();  // "MySaves" as the auto-save writes it
    localText = settings().getString("MySaves");
  }
  // The setting and the store's own copy are separate, so both are brought to the same amount
  // here.
  void setLocalBank(int bank) {
    settings().setInt("totalMoney", bank);
    store->UpdateBank();
  }
  // A fresh device's copy with `extra` more unlocks and this bank.
  static std::string cloudCopy(int extra, int bank) {
    ProductDictionary d = freshProducts();
    for (int i = 0; i < extra; ++i) d.at(kExtraUnlocks[i]).unlocked = true;
    d.at("global").bank = bank;
    return progressText(d);
  }
  // The "CloudCheck" key and the two counters are scratch values of one comparison. They must be
  // gone after every outcome, or a later comparison could start from old figures.
  void expectComparisonCleared() {
    EXPECT_FALSE(settings().hasKey("CloudCheck"));
    EXPECT_EQ(cloud->cloudDataUnlocks, 0);
    EXPECT_EQ(cloud->cloudDataMoney, 0);
  }

  DataManager* store = nullptr;
  FakeCloudSlot* slot = nullptr;
  GameObject* cloudObject = nullptr;
  CloudSave* cloud = nullptr;
  std::string localText;
};

TEST_F(CloudSaveTest, CheckUploadsOnlyWhenTheCloudCopyIsPoorer) {
  // The local device: "mall" and "CAR" (L = 2), bank 1000.
  struct Case {
    int extra, bank;
    bool uploads;
  };
  // The cloud count leaves out the free items and the local one includes them, so C equals `extra`
  // while L is 2. Two extra unlocks are therefore the tie where the bank decides: 999 is below
  // 1000 and uploads, 1000 does not.
  const Case cases[] = {
      {0, 1000, true},   // identical copies: C = L - 2
      {1, 99999, true},  // fewer unlocks, whatever the bank
      {2, 999, true},    // as many unlocks, smaller bank
      {2, 1000, false},  // as many, same bank
      {2, 5000, false},  // as many, larger bank
      {3, 0, false},     // more unlocks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.extra << " further unlocks, cloud bank " << c.bank);
    const std::string cloudText = cloudCopy(c.extra, c.bank);
    slot->storeText(cloudText);
    slot->calls.clear();
    // An upload in the previous case removed this key, so it is put back before each check.
    settings().setString("MySaves", localText);
    cloud->CheckCloudSave();
    EXPECT_EQ(slot->count("commit"), c.uploads ? 1 : 0);
    if (c.uploads) {
      EXPECT_EQ(slot->storedText(), localText);
      EXPECT_EQ(slot->storedDescription, "2 unlocks, Bank: 1000");
      EXPECT_FALSE(settings().hasKey("MySaves")) << "a transfer copy is gone after the upload";
    } else {
      EXPECT_EQ(slot->storedText(), cloudText);
      EXPECT_EQ(settings().getString("MySaves"), localText);
    }
    expectComparisonCleared();
    EXPECT_FALSE(cloud->requestPending());
  }
}

struct LoadCase {
  int extra, bank;
  bool cloudWins;
  bool logsPoorer;
};

// Takes over the whole fixture and adds only the parameter, so every load starts from the same
// local copy with 2 unlocks and a bank of 1000.
class CloudLoadTest : public CloudSaveTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(CloudLoadTest, LoadTakesTheCloudCopyOnlyWhenItIsRicher) {
  const LoadCase c = GetParam();
  LogRecorder logs;
  const std::string cloudText = cloudCopy(c.extra, c.bank);
  slot->storeText(cloudText);
  cloud->LoadFromCloud();
  // "beach" is the first extra unlock, so any copy that wins with at least one extra must bring it
  // along.
  EXPECT_EQ(settings().getInt("beachPurchased"), c.cloudWins && c.extra > 0 ? 1 : 0);
  EXPECT_EQ(store->getMoneyCount(), c.cloudWins ? c.bank : 1000);
  EXPECT_EQ(settings().getInt("totalMoney"), c.cloudWins ? c.bank : 1000);
  // A winning copy is stored word for word as the new local save, not written out again from the
  // merged progress.
  EXPECT_EQ(settings().getString("MySaves"), c.cloudWins ? cloudText : localText);
  // The line is logged only when the cloud has fewer unlocks. With equal counts and an equal bank
  // the local copy is kept without it.
  EXPECT_EQ(logs.has("Unlock count or money count is smaller in the cloud, cancelling."), c.logsPoorer);
  EXPECT_EQ(slot->count("commit"), 0) << "a load never writes the slot";
  expectComparisonCleared();
}

// A fresh device (L = 2, bank 1000) loading copies with further unlocks.
INSTANTIATE_TEST_SUITE_P(FreshDevice, CloudLoadTest,
                         testing::Values(LoadCase{3, 0, true, false},      // three more: taken
                                         LoadCase{2, 1001, true, false},   // two more, larger bank: taken
                                         LoadCase{2, 1000, false, false},  // two more, same bank: kept
                                         LoadCase{1, 99999, false, true},  // one more: kept, logged
                                         LoadCase{0, 1000, false, true}),  // identical: kept, logged
                         [](const testing::TestParamInfo<LoadCase>& info) {
                           return std::to_string(info.param.extra) + "MoreUnlocksBank" + std::to_string(info.param.bank);
                         });

TEST_F(CloudSaveTest, ABadCloudCopyNeverReplacesLocalProgressOrTheCloudCopy) {
  for (const HostileCloudText& hostile : hostileCloudTexts()) {
    SCOPED_TRACE(hostile.what);
    LogRecorder logs;
    // Taken as a full copy, so that even a half-applied cloud text would show as a difference
    // below.
    const ProductDictionary before = store->mySaveData;
    settings().setString("MySaves", localText);
    slot->storeText(hostile.text);
    slot->calls.clear();

    cloud->CheckCloudSave();
    // An unreadable copy must not pass for an empty one: that would count 0 unlocks against 2, and
    // the check would overwrite it.
    EXPECT_EQ(slot->count("commit"), 0);
    EXPECT_EQ(slot->storedText(), hostile.text);
    EXPECT_TRUE(logs.has("the cloud copy could not be read"));
    expectComparisonCleared();

    cloud->LoadFromCloud();
    // Handing the text straight to the merge covers callers that do not come through the slot.
    cloud->MergeWith(hostile.text);
    EXPECT_EQ(store->mySaveData, before);
    EXPECT_EQ(settings().getInt("totalMoney"), 1000);
    EXPECT_EQ(settings().getString("MySaves"), localText);
    expectComparisonCleared();
  }
}

TEST_F(CloudSaveTest, ATextOfOneCharacterHasNoContent) {
  LogRecorder logs;
  const ProductDictionary before = store->mySaveData;
  cloud->MergeWith("A");
  EXPECT_TRUE(logs.has("Loaded save string doesn't have any content"));
  EXPECT_EQ(store->mySaveData, before);
  EXPECT_EQ(settings().getString("MySaves"), localText);
}

TEST_F(CloudSaveTest, TheUploadTakesItsPayloadAndDescriptionWhenItIsDecided) {
  slot->storeText(cloudCopy(0, 1000));  // poorer: the check uploads
  // Answers are now held back and handed out one at a time, which lets the test change the
  // progress between two steps of one upload.
  slot->holdAnswers = true;
  cloud->CheckCloudSave();
  ASSERT_TRUE(slot->releaseOne());  // opened: the read is asked for
  ASSERT_TRUE(slot->releaseOne());  // read: compared, upload decided, slot opened for writing
  ASSERT_EQ(slot->calls, (std::vector<std::string>{"open zuvo", "read", "open zuvo"}));
  // The progress moves on before the slot answers.
  settings().setString("MySaves", cloudCopy(4, 5));
  store->Unlock("SUV");
  // With "SUV" the live progress stands at 3 unlocks and a bank of 77, yet the commit must still
  // carry the 2 unlocks, the bank of 1000 and the text fixed when the upload was decided.
  setLocalBank(77);
  ASSERT_TRUE(slot->releaseOne());
  EXPECT_EQ(slot->calls.back(), "commit 2 unlocks, Bank: 1000");
  EXPECT_EQ(slot->storedText(), localText);
  // The transfer copy stays until the slot has answered the commit, and goes with the next
  // release.
  EXPECT_TRUE(settings().hasKey("MySaves"));
  ASSERT_TRUE(slot->releaseOne());
  EXPECT_FALSE(settings().hasKey("MySaves"));
  // False means no answer is waiting, so the upload has asked for nothing further.
  EXPECT_FALSE(slot->releaseOne());
}

TEST_F(CloudSaveTest, AnEmptyPayloadIsNeverCommitted) {
  // A missing key, an empty text and a single character all count as no payload.
  const std::optional<std::string> payloads[] = {std::nullopt, "", "A"};
  for (const auto& payload : payloads) {
    SCOPED_TRACE(payload ? "\"" + *payload + "\"" : "no MySaves");
    LogRecorder logs;
    const std::string cloudText = cloudCopy(0, 0);  // poorer: an upload is decided
    slot->storeText(cloudText);
    slot->calls.clear();
    if (payload) {
      settings().setString("MySaves", *payload);
    } else {
      settings().deleteKey("MySaves");
    }
    cloud->CheckCloudSave();
    cloud->SaveToCloud();
    // The check opens and reads, then stops before opening the slot for writing. The direct save
    // adds no call of its own, since it tests the payload before touching the slot.
    EXPECT_EQ(slot->calls, (std::vector<std::string>{"open zuvo", "read"}));
    EXPECT_EQ(slot->storedText(), cloudText);
    EXPECT_TRUE(logs.has("no saved progress to upload"));
  }
}

TEST_F(CloudSaveTest, AFailedWriteStillDropsTheTransferCopy) {
  LogRecorder logs;
  slot->storeText(cloudCopy(0, 0));
  slot->commitStatus = {false, "NetworkError"};
  cloud->CheckCloudSave();
  EXPECT_EQ(slot->count("commit"), 1);
  EXPECT_FALSE(settings().hasKey("MySaves"));
  EXPECT_TRUE(logs.has("Error saving game: NetworkError"));
}

TEST_F(CloudSaveTest, ASlotNeverWrittenGetsTheFirstCopy) {
  LogRecorder logs;
  // This slot holds nothing at all, unlike one with a bad text: here the check may upload, because
  // there is no copy to lose.
  slot->stored.reset();
  cloud->CheckCloudSave();
  EXPECT_TRUE(logs.has("No data saved to the cloud yet..."));
  EXPECT_EQ(slot->storedText(), localText);
}

TEST_F(CloudSaveTest, FailedAnswersAndSignedOutPlayersStopWithTheirLogLine) {
  struct Case {
    const char* what;
    std::function<void(FakeCloudSlot&)> setUp;
    std::vector<std::string> calls;
    const char* line;
  };
  // Each row stops one step later than the one before: no call, then the open, then the read. The
  // cloud copy is poorer in all of them, so a check that carried on would commit and remove
  // "MySaves".
  const Case cases[] = {
      {"signed out", [](FakeCloudSlot& s) { s.signedIn = false; }, {}, "cant load, user not authenticated!"},
      {"open fails", [](FakeCloudSlot& s) { s.openStatus = {false, "Timeout"}; }, {"open zuvo"},
       "Error opening game: Timeout"},
      {"read fails", [](FakeCloudSlot& s) { s.readStatus = {false, "InternalError"}; }, {"open zuvo", "read"},
       "Error reading game: InternalError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogRecorder logs;
    // The previous row's setUp changed the shared slot, so its statuses and sign-in are restored
    // first.
    slot->openStatus = slot->readStatus = {true, "Success"};
    slot->signedIn = true;
    slot->calls.clear();
    slot->storeText(cloudCopy(0, 0));
    c.setUp(*slot);
    cloud->CheckCloudSave();
    EXPECT_EQ(slot->calls, c.calls);
    EXPECT_TRUE(logs.has(c.line));
    EXPECT_EQ(settings().getString("MySaves"), localText);
    EXPECT_FALSE(cloud->requestPending());
  }
  LogRecorder logs;
  slot->signedIn = false;
  cloud->SaveToCloud();
  EXPECT_TRUE(logs.has("Not authenticated!"));
}

TEST_F(CloudSaveTest, OneRequestAtATimeAndAnswersOnlyForTheirOwnStep) {
  // Three unlocks against 2 make the check leave the cloud alone but would make a load take it, so
  // a read credited to the wrong request would show in "beachPurchased".
  slot->storeText(cloudCopy(3, 0));  // richer: a load would take it
  slot->holdAnswers = true;
  cloud->CheckCloudSave();
  cloud->LoadFromCloud();  // refused: the check waits for its open
  EXPECT_EQ(slot->calls, (std::vector<std::string>{"open zuvo"}));
  slot->release();
  // The refused load was dropped, not queued: after the release there is one read and no second
  // open.
  EXPECT_EQ(slot->calls, (std::vector<std::string>{"open zuvo", "read"}));
  EXPECT_EQ(settings().getInt("beachPurchased"), 0) << "the check's read is not taken for a load";
  EXPECT_FALSE(cloud->requestPending());
}

TEST_F(CloudSaveTest, AnAnswerAfterTheCloudSaveIsGoneIsDropped) {
  slot->storeText(cloudCopy(0, 0));
  slot->holdAnswers = true;
  cloud->CheckCloudSave();
  engine.destroy(cloudObject);
  // The frame carries out the destruction before the held answer arrives. That answer then must
  // not lead to a read.
  frame();
  slot->release();
  EXPECT_EQ(slot->calls, (std::vector<std::string>{"open zuvo"}));
}

TEST_F(CloudSaveTest, ThePickerLoadsTheTitleSceneAndReadsTheSlot) {
  slot->storeText(cloudCopy(3, 0));
  cloud->showUI();
  // Loading a scene is only requested by the picker; this call carries it out, so that activeName
  // can be checked.
  engine.scenes().processRequests();
  EXPECT_EQ(slot->calls, (std::vector<std::string>{"picker Select save 3", "open zuvo", "read"}));
  EXPECT_EQ(engine.scenes().activeName(), "title");
  // Three unlocks beat the local 2, which shows that a picked slot goes through a load and not
  // through the check, which would have left the progress alone.
  EXPECT_EQ(settings().getInt("beachPurchased"), 1);

  LogRecorder logs;
  slot->calls.clear();
  slot->pickSelected = false;
  cloud->showUI();
  EXPECT_EQ(slot->calls, (std::vector<std::string>{"picker Select save 3"}));
  EXPECT_TRUE(logs.has("status != SelectUIStatus.SavedGameSelected"));

  slot->calls.clear();
  slot->savedGames = false;
  cloud->showUI();
  // Without a saved games client the picker is not even opened, whereas a cancelled choice above
  // still shows its call.
  EXPECT_TRUE(slot->calls.empty());
  EXPECT_TRUE(logs.has("Save Game client is null..."));
}

TEST_F(CloudSaveTest, TheAutoSaveChecksTheCloudCopy) {
  slot->storeText(cloudCopy(0, 0));
  // With the key gone, the committed text can match localText only if the auto-save writes the
  // progress before it starts the check. In the other order there would be no payload and no
  // commit.
  settings().deleteKey("MySaves");
  engine.createObject("AutoSave")->addComponent<AutoSave>();
  frame();
  EXPECT_EQ(slot->count("commit"), 1);
  EXPECT_EQ(slot->storedText(), localText);
}

}  // namespace
}  // namespace zuvo::test
