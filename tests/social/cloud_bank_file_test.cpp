// The local bank file: its exact bytes, and the save button writing the stored bank.
#include <gtest/gtest.h>

#include "platform/io/files.h"
#include "round/round_test_support.h"
#include "social/cloud_bank_file.h"
#include "social/cloud_save.h"
#include "social/cloud_test_support.h"

namespace zuvo::test {
namespace {

// Checks the bank file byte for byte against a layout assembled by hand, then checks that the save
// button produces it. The expected bytes are built apart from bankFileBytes, so an accidental
// change of format shows up in the first test. The save tests can then compare the file on disk
// with bankFileBytes itself.
std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// The layout written out by hand for a bank of `massit`.
std::vector<std::uint8_t> expectedBankFile(std::initializer_list<std::uint8_t> massitLittleEndian) {
  std::vector<std::uint8_t> b = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // header
                                 12, 2, 0, 0, 0, std::uint8_t(kBankFileModule.size())};
  for (std::uint8_t c : bytesOf(kBankFileModule)) b.push_back(c);
  // The closing 10 is the length of "PlayerData", just as the 6 further down is that of "massit";
  // a renamed string needs its length changed too.
  b.insert(b.end(), {5, 1, 0, 0, 0, 10});
  for (std::uint8_t c : bytesOf("PlayerData")) b.push_back(c);
  b.insert(b.end(), {1, 0, 0, 0, 6});
  for (std::uint8_t c : bytesOf("massit")) b.push_back(c);
  b.insert(b.end(), {0, 8, 2, 0, 0, 0});
  b.insert(b.end(), massitLittleEndian);
  b.push_back(11);
  return b;
}

TEST(CloudBankFile, HoldsOnePlayerDataObjectWithTheBank) {
  // Four different bytes expose a wrong byte order: 0x01020304 must be written as 4, 3, 2, 1. The
  // next line does the same for the sign, as -2 is 0xFFFFFFFE.
  EXPECT_EQ(bankFileBytes(0x01020304), expectedBankFile({4, 3, 2, 1}));
  EXPECT_EQ(bankFileBytes(-2), expectedBankFile({0xFE, 0xFF, 0xFF, 0xFF}));
}

class CloudBankFileSave : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    cloud = keep("GPManager")->addComponent<CloudSave>();
    frame();
  }
  // The folder is a static member and outlives the fixture, so without this reset the test that
  // expects no data folder could inherit one.
  void TearDown() override {
    CloudSave::bankFileFolder.clear();
    RoundTest::TearDown();
  }
  std::optional<std::string> bankFile() const { return readFile(folder.file(std::string(kBankFileName))); }
  TempFolder folder{"bank-file"};
  CloudSave* cloud = nullptr;
};

TEST_F(CloudBankFileSave, TheSaveButtonWritesTheStoredBankOverTheOldFile) {
  CloudSave::bankFileFolder = folder.path();
  cloud->Save();  // no bank stored yet
  ASSERT_TRUE(bankFile());
  EXPECT_EQ(bytesOf(*bankFile()), bankFileBytes(0));
  settings().setInt("totalMoney", 123456);
  cloud->gameObject().sendMessage("Save");
  // Comparing the whole content also proves that nothing of the earlier file is left behind.
  EXPECT_EQ(bytesOf(*bankFile()), bankFileBytes(123456));
}

TEST_F(CloudBankFileSave, WithoutADataFolderNothingIsWritten) {
  LogRecorder logs;
  settings().setInt("totalMoney", 5);
  cloud->Save();
  EXPECT_TRUE(logs.has("no data folder for the bank file"));
  EXPECT_FALSE(bankFile());
}

}  // namespace
}  // namespace zuvo::test
