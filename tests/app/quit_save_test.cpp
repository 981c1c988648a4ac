// A round whose settings file another program keeps locked through the quit:
// the run either keeps the bank it printed or says it lost it (a "saved":
// false line and a non-zero exit), never both a clean exit and a lost bank.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "app/quit_save_report.h"
#include "app/runner.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

struct LockCase {
  const char* name;
  int releaseAfterMs;  // -1: only after the run ended
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class QuitSave : public ::testing::TestWithParam<LockCase> {};

int storedBank(const std::string& path) {
  return SettingsStore::openSqlite(path)->getInt("totalMoney", -1);
}

int printedBank(const std::string& out) {
  const size_t at = out.find("\"bank\":");
  return at == std::string::npos ? -1 : std::stoi(out.substr(at + 7));
}

TEST_P(QuitSave, KeepsThePrintedBankOrReportsTheLoss) {
  const LockCase& c = GetParam();
  TempFolder dir("zuvo-quit-save");
  const std::string db = dir.file("settings.db");
  SettingsStore::openSqlite(db);  // the file exists before the run
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &blocker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread releaser;
  if (c.releaseAfterMs >= 0)
    releaser = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfterMs));
      sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr);
    });

  RunOptions options;
  options.headless = true;
  options.json = true;
  options.stage = "mall";
  options.seconds = 3;
  options.dataDir = dir.path();
  std::ostringstream out;
  log::setStderr(false);
  const int rc = runGame(options, out);
  log::setStderr(true);
  if (releaser.joinable()) releaser.join();
  sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);

  const std::string text = out.str();
  const int bank = printedBank(text);
  ASSERT_GT(bank, 0) << text;
  const bool reported = text.find("{\"saved\": false}") != std::string::npos;
  if (c.releaseAfterMs < 0) {
    EXPECT_TRUE(reported) << "a lock held through the quit loses the save: " << text;
  }
  if (reported) {
    EXPECT_EQ(rc, kExitSettingsNotSaved);
    EXPECT_NE(storedBank(db), bank);
  } else {
    EXPECT_EQ(rc, 0) << text;
    EXPECT_EQ(storedBank(db), bank) << "a clean exit keeps the printed bank";
  }
}

INSTANTIATE_TEST_SUITE_P(Locks, QuitSave,
                         ::testing::Values(LockCase{"ReleasedDuringTheRunOrItsQuit", 1500},
                                           LockCase{"HeldThroughTheQuit", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::test
