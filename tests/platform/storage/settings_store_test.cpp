/*
 * Tests a settings store that answers reads from memory and writes its pending changes to a
 * backend when save() or saveAtQuit() is called. The shared cases run on the memory and the SQLite
 * backend; the others close the store and open the same file again to see what reached the disk. A
 * raw SQLite connection plants bad rows, foreign schemas and held locks, to check which rows are
 * skipped, when the file is moved aside and when a save gives up. Two recording backends at the
 * end check what is written and how long a save may wait.
 */
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace zuvo {
namespace {

// Runs tests against both backends where the behaviour is the same.
enum class Kind { Memory, Sqlite };

class SettingsBase : public testing::Test {
 protected:
  void SetUp() override {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level level, std::string_view, std::string_view text) {
      if (level >= log::Level::Warning) warnings_.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be removed before the warnings vector is
    // destroyed.
    log::setCaptureSink({});
    log::setStderr(true);
  }
  // Each call loads the file at path_ afresh, so a value seen through a second store must have
  // come from the disk.
  std::unique_ptr<SettingsStore> open() { return SettingsStore::openSqlite(path_); }

  // Must be declared before path_, whose initializer asks it for a file name; members are
  // initialized in the order of declaration.
  test::TempFolder dir_{"zuvo-settings"};
  std::string path_ = dir_.file("settings.db");
  std::vector<std::string> warnings_;
};

class SettingsBoth : public SettingsBase, public testing::WithParamInterface<Kind> {
 protected:
  std::unique_ptr<SettingsStore> make() { return GetParam() == Kind::Memory ? SettingsStore::inMemory() : open(); }
};

TEST_P(SettingsBoth, RoundTripOfAllThreeTypes) {
  auto s = make();
  s->setInt("Coins", 1250);
  s->setFloat("Volume", 0.75f);
  s->setString("PlayerName", "Kiekko");
  EXPECT_EQ(s->getInt("Coins"), 1250);
  EXPECT_EQ(s->getFloat("Volume"), 0.75f);
  EXPECT_EQ(s->getString("PlayerName"), "Kiekko");
  EXPECT_EQ(s->typeOf("Coins"), SettingType::Int);
  EXPECT_EQ(s->typeOf("Volume"), SettingType::Float);
  EXPECT_EQ(s->typeOf("PlayerName"), SettingType::String);
  // The keys come back sorted by name, not in the order they were set.
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"Coins", "PlayerName", "Volume"}));
  EXPECT_TRUE(s->save());
}

TEST_P(SettingsBoth, MissingKeyOrOtherTypeGivesTheDefault) {
  auto s = make();
  EXPECT_EQ(s->getInt("Nothing", 7), 7);
  EXPECT_EQ(s->getFloat("Nothing", 2.5f), 2.5f);
  EXPECT_EQ(s->getString("Nothing", "dflt"), "dflt");
  EXPECT_EQ(s->getInt("Nothing"), 0);
  EXPECT_EQ(s->getString("Nothing"), "");
  s->setInt("Level", 3);
  s->setFloat("Speed", 1.5f);
  // The text looks like a number, but reading it as an int gives the default below: the store does
  // not convert between types.
  s->setString("Name", "12");
  EXPECT_EQ(s->getFloat("Level", -1), -1);
  EXPECT_EQ(s->getString("Level", "x"), "x");
  EXPECT_EQ(s->getInt("Speed", -1), -1);
  EXPECT_EQ(s->getInt("Name", -1), -1);
  EXPECT_FALSE(s->typeOf("Nothing"));
}

TEST_P(SettingsBoth, SetReplacesTheTypeToo) {
  auto s = make();
  s->setInt("Mixed", 1);
  // A key holds one value of one type, so the text takes the place of the int instead of being
  // stored beside it.
  s->setString("Mixed", "now text");
  EXPECT_EQ(s->getInt("Mixed", -1), -1);
  EXPECT_EQ(s->getString("Mixed"), "now text");
}

TEST_P(SettingsBoth, HasKeyCountsAStoredZero) {
  auto s = make();
  EXPECT_FALSE(s->hasKey("ThirdPersonMode"));
  s->setInt("ThirdPersonMode", 0);
  EXPECT_TRUE(s->hasKey("ThirdPersonMode"));
  s->setFloat("ZeroFloat", 0.f);
  s->setString("EmptyString", "");
  EXPECT_TRUE(s->hasKey("ZeroFloat"));
  EXPECT_TRUE(s->hasKey("EmptyString"));
  s->deleteKey("ThirdPersonMode");
  EXPECT_FALSE(s->hasKey("ThirdPersonMode"));
}

TEST_P(SettingsBoth, DeleteAllClearsMemoryAtOnce) {
  auto s = make();
  s->setInt("A", 1);
  s->setString("B", "b");
  s->deleteAll();
  EXPECT_FALSE(s->hasKey("A"));
  EXPECT_TRUE(s->keys().empty());
  s->setInt("C", 3);
  EXPECT_EQ(s->getInt("C"), 3);
  EXPECT_TRUE(s->save());
}

// The returned word becomes the last part of the test name, so a failure tells which backend it
// came from. GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Backends, SettingsBoth, testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const auto& info) { return info.param == Kind::Memory ? "Memory" : "Sqlite"; });

using SettingsSqlite = SettingsBase;

// Keys that would break a statement put together from text, or be cut short by C string handling.
// The one with a zero byte needs its length of 10, since the plain constructor would stop after
// "nul".
const std::vector<std::string>& awkwardKeys() {
  static const std::vector<std::string> keys = {
      "ICE CLEANERPurchased",
      "quote'single",
      "quote\"double",
      "'; DROP TABLE prefs; --",
      "percent % and _underscore",
      "question?1 colon:k at@k dollar$k",
      "",
      std::string("nul\0inside", 10),
      "\xC3\x84\xC3\x96 \xF0\x9F\x9A\x93",
  };
  return keys;
}

TEST_F(SettingsSqlite, ReopenSeesSavedValuesOnly) {
  {
    auto s = open();
    s->setInt("Coins", 1250);
    s->setFloat("Volume", 0.75f);
    s->setString("PlayerName", "Kiekko");
    s->setInt("Signed", 0);
    ASSERT_TRUE(s->save());
    // Set after the save and dropped when the store goes out of scope: destroying a store does not
    // save it.
    s->setInt("Unsaved", 5);
    s->setInt("Coins", 9999);  // changed after the save, never saved
  }
  auto s = open();
  EXPECT_EQ(s->getInt("Coins"), 1250);
  EXPECT_EQ(s->getFloat("Volume"), 0.75f);
  EXPECT_EQ(s->getString("PlayerName"), "Kiekko");
  EXPECT_TRUE(s->hasKey("Signed"));
  EXPECT_FALSE(s->hasKey("Unsaved"));
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(SettingsSqlite, KeysAreDataNotSql) {
  {
    auto s = open();
    int i = 0;
    // Each key gets a number of its own, so two keys that ended up in the same row would show as a
    // wrong value and not just as a missing one. The loop after reopening counts in the same
    // order.
    for (const std::string& key : awkwardKeys()) s->setInt(key, ++i);
    s->setString("value with quotes", "it's \"quoted\"; DELETE FROM prefs;");
    ASSERT_TRUE(s->save());
  }
  auto s = open();
  int i = 0;
  for (const std::string& key : awkwardKeys()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(s->hasKey(key));
    EXPECT_EQ(s->getInt(key), ++i);
  }
  EXPECT_EQ(s->getString("value with quotes"), "it's \"quoted\"; DELETE FROM prefs;");
  EXPECT_EQ(s->keys().size(), awkwardKeys().size() + 1);
}

TEST_F(SettingsSqlite, DeleteKeyThenSaveThenReopen) {
  {
    auto s = open();
    s->setInt("Keep", 1);
    s->setInt("ICE CLEANERPurchased", 1);
    ASSERT_TRUE(s->save());
    s->deleteKey("ICE CLEANERPurchased");
    // Deleting a key that was never stored must not make the following save fail.
    s->deleteKey("NeverExisted");
    ASSERT_TRUE(s->save());
  }
  auto s = open();
  EXPECT_TRUE(s->hasKey("Keep"));
  EXPECT_FALSE(s->hasKey("ICE CLEANERPurchased"));
}

TEST_F(SettingsSqlite, DeleteThenSetAgainBeforeSaving) {
  {
    auto s = open();
    s->setInt("K", 1);
    ASSERT_TRUE(s->save());
    // The delete and the new value fall into the same save, and the later call must win: the row
    // has to remain, now with the type string.
    s->deleteKey("K");
    s->setString("K", "back");
    ASSERT_TRUE(s->save());
  }
  EXPECT_EQ(open()->getString("K"), "back");
}

TEST_F(SettingsSqlite, DeleteAllReachesDiskAtTheNextSave) {
  {
    auto s = open();
    s->setInt("A", 1);
    s->setInt("B", 2);
    ASSERT_TRUE(s->save());
    // The store is destroyed without a save, so this clears its memory only.
    s->deleteAll();
  }
  // Not saved: the disk still has both.
  EXPECT_EQ(open()->keys().size(), 2u);
  {
    auto s = open();
    // The clear and the new key go out in one save, so the clear must be applied first or it would
    // take AfterReset with it.
    s->deleteAll();
    s->setInt("AfterReset", 7);
    ASSERT_TRUE(s->save());
  }
  auto s = open();
  EXPECT_EQ(s->keys(), std::vector<std::string>{"AfterReset"});
  EXPECT_EQ(s->getInt("AfterReset"), 7);
}

TEST_F(SettingsSqlite, FloatsRoundTripExactly) {
  // Covers the sign of zero, the smallest denormal, both ends of the range and the infinities.
  // 16777217 is 2^24 + 1, which a float can't hold, so the literal itself is already rounded to
  // 16777216.
  std::vector<float> values = {0.1f, 0.6f * 100, 12.2f, -0.f, 1e-45f, std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::min(), std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                               16777217.f, 1.0f / 3.0f};
  std::uint32_t bits = 0xC0FFEE;
  for (int i = 0; i < 200; ++i) {
    // Unsigned arithmetic wraps around by definition, and the start value is fixed, so each run
    // tests the same 200 bit patterns.
    bits = bits * 1664525u + 1013904223u;
    const float f = std::bit_cast<float>(bits);
    // NaNs are left out because the loop below compares exact bits; a NaN gets its own key and is
    // checked with isnan.
    if (!std::isnan(f)) values.push_back(f);
  }
  {
    auto s = open();
    for (std::size_t i = 0; i < values.size(); ++i) s->setFloat("f" + std::to_string(i), values[i]);
    // SQLite turns a NaN bound as a double into NULL, so this key checks that the setting still
    // comes back as a NaN of type Float.
    s->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(s->save());
  }
  auto s = open();
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float back = s->getFloat("f" + std::to_string(i), 123.f);
    // Bits are compared because == takes 0 and -0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << values[i];
  }
  EXPECT_TRUE(std::isnan(s->getFloat("nan")));
  EXPECT_EQ(s->typeOf("nan"), SettingType::Float);
}

TEST_F(SettingsSqlite, IntRangeRoundTrips) {
  {
    auto s = open();
    s->setInt("min", std::numeric_limits<int>::min());
    s->setInt("max", std::numeric_limits<int>::max());
    ASSERT_TRUE(s->save());
  }
  auto s = open();
  EXPECT_EQ(s->getInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(s->getInt("max"), std::numeric_limits<int>::max());
}

// Opens the settings file directly, for checks and for planting bad rows.
struct RawDb {
  // sqlite3_open creates the database if there is none, so some tests use this to be the first to
  // touch the path.
  explicit RawDb(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
  ~RawDb() { sqlite3_close(db); }
  // Runs several statements separated by semicolons, stops at the first that fails and returns its
  // SQLite result code.
  int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
  // Gives the first column of the first row as text. A bad statement, an empty result and a NULL
  // all give an empty string, so a caller can't tell them apart.
  std::string text(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* t = sqlite3_column_text(stmt, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
    }
    // Also right when preparing failed: stmt is then null, which sqlite3_finalize accepts.
    sqlite3_finalize(stmt);
    return out;
  }
  sqlite3* db = nullptr;
};

TEST_F(SettingsSqlite, FileLayout) {
  {
    auto s = open();
    s->setInt("i", 1);
    s->setFloat("f", 40.f);
    s->setString("s", "x");
    ASSERT_TRUE(s->save());
  }
  RawDb raw(path_);
  EXPECT_EQ(raw.text("PRAGMA user_version"), "1");
  EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.text("SELECT group_concat(name) FROM sqlite_schema WHERE type = 'table'"), "prefs");
  EXPECT_EQ(raw.text("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'i'"), "int:integer");
  // The value 40 is a whole number but must still be stored as a real and not as an integer.
  EXPECT_EQ(raw.text("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'f'"), "float:real");
  EXPECT_EQ(raw.text("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 's'"), "string:text");
  EXPECT_NE(raw.exec("INSERT INTO prefs VALUES('bad', 'bool', 1)"), SQLITE_OK);  // the CHECK holds
}

TEST_F(SettingsSqlite, BadRowsAreSkippedWithALogLine) {
  { open(); }
  {
    RawDb raw(path_);
    // The CHECK looks only at the type word, so rows whose value doesn't fit that word can be
    // inserted. 4294967296 is 2^32 and outside a 32-bit int; 1e300 fits SQLite's double but is far
    // above the largest float, about 3.4e38.
    ASSERT_EQ(raw.exec("INSERT INTO prefs VALUES('good', 'int', 5);"
                       "INSERT INTO prefs VALUES('intText', 'int', 'five');"
                       "INSERT INTO prefs VALUES('intHuge', 'int', 4294967296);"
                       "INSERT INTO prefs VALUES('floatText', 'float', 'x');"
                       "INSERT INTO prefs VALUES('floatHuge', 'float', 1e300);"
                       "INSERT INTO prefs VALUES('stringInt', 'string', 3);"
                       "INSERT INTO prefs VALUES('stringBlob', 'string', x'00ff');"),
              SQLITE_OK);
  }
  auto s = open();
  EXPECT_EQ(s->keys(), std::vector<std::string>{"good"});
  // One line for each of the six bad rows.
  EXPECT_EQ(warnings_.size(), 6u);
  // The store works on: a bad key can be set again and saved.
  s->setInt("intText", 1);
  EXPECT_TRUE(s->save());
  EXPECT_EQ(open()->getInt("intText"), 1);
}

// A tool that wrote past the CHECK leaves rows of other types: those rows are
// skipped, the file and every other setting stay.
TEST_F(SettingsSqlite, RowsOfAnUnknownTypeAreSkippedAndTheFileKept) {
  {
    auto s = open();
    s->setInt("totalMoney", 4200);
    s->setFloat("e_time", 31.5f);
    ASSERT_TRUE(s->save());
  }
  {
    RawDb raw(path_);
    ASSERT_EQ(raw.exec("PRAGMA ignore_check_constraints=ON;"
                       "INSERT INTO prefs VALUES('Shadows', 'bool', 1);"
                       "INSERT INTO prefs VALUES('Blob', 'blob', x'00');"),
              SQLITE_OK);
  }
  auto s = open();
  EXPECT_FALSE(std::filesystem::exists(path_ + ".corrupt-1")) << "the file was moved aside";
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"e_time", "totalMoney"}));
  EXPECT_EQ(s->getInt("totalMoney"), 4200);
  EXPECT_EQ(warnings_.size(), 2u);
  // Saving replaces a bad row and keeps to the CHECK itself.
  s->setInt("Shadows", 2);
  ASSERT_TRUE(s->save());
  s.reset();
  RawDb raw(path_);
  EXPECT_EQ(raw.text("SELECT type || ':' || value FROM prefs WHERE key = 'Shadows'"), "int:2");
  EXPECT_NE(raw.exec("INSERT INTO prefs VALUES('bad', 'bool', 1)"), SQLITE_OK);
}

// Two first starts at once: the other process creates the table while this
// one has already seen the new file empty. This one must use that table, not
// fail to create its own and play on with settings that never save.
TEST_F(SettingsSqlite, ATableCreatedMeanwhileByAnotherProcessIsUsed) {
  RawDb other(path_);
  // The journal mode is set before BEGIN because it can't be switched to WAL inside a transaction.
  // Until the COMMIT, other connections can read the database but do not see the new table.
  ASSERT_EQ(other.exec("PRAGMA journal_mode=WAL; BEGIN IMMEDIATE;"
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY,"
                       " type TEXT NOT NULL CHECK (type IN ('int','float','string')), value);"
                       "PRAGMA user_version=1; INSERT INTO prefs VALUES('totalMoney', 'int', 700);"),
            SQLITE_OK);
  // Committed while this open waits for the write lock (its wait is 250 ms).
  std::thread committer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    other.exec("COMMIT");
  });
  auto s = open();
  // The thread uses the connection by reference, so it must end before that connection is closed,
  // and before the checks rely on its commit.
  committer.join();
  EXPECT_EQ(s->getInt("totalMoney"), 700);
  s->setInt("totalMoney", 800);
  EXPECT_TRUE(s->save());
  EXPECT_TRUE(warnings_.empty()) << warnings_.front();
  s.reset();
  EXPECT_EQ(open()->getInt("totalMoney"), 800);
}

class SettingsCorrupt : public SettingsBase {
 protected:
  // Expects a bad file already at path_. Opening must move it to the name in aside, log that and
  // start empty; the new file must then save and open again.
  void expectFreshStoreWorks(const std::string& aside) {
    auto s = open();
    EXPECT_TRUE(std::filesystem::exists(aside)) << aside;
    EXPECT_FALSE(warnings_.empty());
    EXPECT_TRUE(s->keys().empty());
    s->setInt("Coins", 10);
    s->setFloat("Volume", 0.5f);
    ASSERT_TRUE(s->save());
    s.reset();
    // Forgets the warnings about the bad file, so the last check covers only the second opening.
    warnings_.clear();
    auto again = open();
    EXPECT_EQ(again->getInt("Coins"), 10);
    EXPECT_EQ(again->getFloat("Volume"), 0.5f);
    EXPECT_TRUE(warnings_.empty());
  }
};

TEST_F(SettingsCorrupt, GarbageBytesAreMovedAside) {
  std::string garbage;
  // The pattern is fixed, starting with 7, 138 and 13, so the file moved aside can be compared
  // byte for byte.
  for (int i = 0; i < 8192; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
  ASSERT_TRUE(writeFileAtomic(path_, garbage));
  expectFreshStoreWorks(path_ + ".corrupt-1");
  EXPECT_EQ(readFile(path_ + ".corrupt-1"), garbage);
}

TEST_F(SettingsCorrupt, DamagedPagesAreMovedAside) {
  {
    auto s = open();
    // 500 values of 100 characters make the table span many pages, leaving plenty behind the first
    // one to damage.
    for (int i = 0; i < 500; ++i) s->setString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(s->save());
  }
  {
    RawDb raw(path_);  // fold the WAL into the main file
    // Rows still in the WAL file would escape the damage done to the main file below.
    ASSERT_EQ(raw.exec("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
  }
  auto bytes = readFile(path_);
  ASSERT_TRUE(bytes);
  ASSERT_GT(bytes->size(), 8192u);
  // Starts at byte 4112, so the file header stays whole and the file still looks like a SQLite
  // database; the damage shows only when the later pages are read.
  for (std::size_t i = 4096 + 16; i < bytes->size(); i += 7) (*bytes)[i] = static_cast<char>(0xA5);
  ASSERT_TRUE(writeFileAtomic(path_, *bytes));
  expectFreshStoreWorks(path_ + ".corrupt-1");
}

TEST_F(SettingsCorrupt, OtherSchemasAreMovedAside) {
  {
    RawDb raw(path_);
    // A sound database with no prefs table. Its user_version is 0 like that of a new file, so the
    // version alone can't tell the two apart.
    ASSERT_EQ(raw.exec("CREATE TABLE scores(name TEXT, score INTEGER)"), SQLITE_OK);
  }
  expectFreshStoreWorks(path_ + ".corrupt-1");
}

TEST_F(SettingsCorrupt, WrongPrefsColumnsAreMovedAside) {
  {
    RawDb raw(path_);
    // The table name and the version are right and only the type column is missing, so the columns
    // must be checked as well.
    ASSERT_EQ(raw.exec("CREATE TABLE prefs(key TEXT, value); PRAGMA user_version=1"), SQLITE_OK);
  }
  expectFreshStoreWorks(path_ + ".corrupt-1");
}

TEST_F(SettingsCorrupt, FutureSchemaVersionIsMovedAside) {
  {
    auto s = open();
    s->setInt("x", 1);
    ASSERT_TRUE(s->save());
  }
  {
    RawDb raw(path_);
    // The layout is unchanged and only the version is higher, which is enough for the store to
    // refuse the file and start a new one.
    ASSERT_EQ(raw.exec("PRAGMA user_version=2"), SQLITE_OK);
  }
  expectFreshStoreWorks(path_ + ".corrupt-1");
}

TEST_F(SettingsCorrupt, EarlierAsideFilesAreKept) {
  ASSERT_TRUE(writeFileAtomic(path_, "not a database, first"));
  { open(); }
  // Succeeds only if a file is there: the opening above moved the first bad file aside and put a
  // new database in its place.
  ASSERT_TRUE(std::filesystem::remove(path_));
  ASSERT_TRUE(writeFileAtomic(path_, "not a database, second but longer than that"));
  // A WAL file belongs to the database beside it, so it must move along under the same number;
  // left behind, it would lie next to the new database.
  ASSERT_TRUE(writeFileAtomic(path_ + "-wal", "garbage wal"));
  expectFreshStoreWorks(path_ + ".corrupt-2");
  EXPECT_EQ(readFile(path_ + ".corrupt-1"), "not a database, first");
  EXPECT_EQ(readFile(path_ + ".corrupt-2-wal"), "garbage wal");
}

TEST_F(SettingsSqlite, SaveFailureKeepsMemoryAndRetries) {
  auto s = open();
  s->setInt("Coins", 1);
  ASSERT_TRUE(s->save());
  s->setInt("Coins", 2);
  s->setString("Name", "x");
  {
    RawDb blocker(path_);
    // Other connections can still read, but a write has to wait, so the save runs into its time
    // limit and fails.
    ASSERT_EQ(blocker.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // holds the write lock
    warnings_.clear();
    EXPECT_FALSE(s->save());
    EXPECT_FALSE(warnings_.empty());
    EXPECT_EQ(s->getInt("Coins"), 2);
    blocker.exec("ROLLBACK");
  }
  // The failed save kept both changes pending, so this one writes them without their being set
  // again.
  EXPECT_TRUE(s->save());
  s.reset();
  auto again = open();
  EXPECT_EQ(again->getInt("Coins"), 2);
  EXPECT_EQ(again->getString("Name"), "x");
}

// Another program holds the write lock through the quit save, and lets go
// either while the save still waits or only after it gave up. Either the
// changes reach the file or the save says they are lost; never a silent loss.
TEST_F(SettingsSqlite, QuitSaveWaitsForAnotherProgramsLockOrReportsTheLoss) {
  struct Case {
    const char* name;
    int releaseAfterMs;  // -1: only after the quit save returned
    bool saved;
  };
  for (const Case& c : {Case{"released while the quit save waits", 150, true},
                        Case{"held through the quit save", -1, false}}) {
    SCOPED_TRACE(c.name);
    // Each case starts without the file left by the one before.
    std::filesystem::remove(path_);
    auto s = open();
    // The first number is the wait in milliseconds of a save during play, the second that of the
    // quit save. 20000 leaves ample room for the release after 150 ms; the lock that is never
    // released in time gets 100, so that case ends soon.
    s->setLockWaits({10, c.releaseAfterMs < 0 ? 100 : 20000});
    s->setInt("totalMoney", 1);
    ASSERT_TRUE(s->save());
    s->setInt("totalMoney", 250);
    RawDb blocker(path_);
    ASSERT_EQ(blocker.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_FALSE(s->save()) << "a save during play gives up";
    std::thread releaser;
    if (c.releaseAfterMs >= 0)
      releaser = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfterMs));
        blocker.exec("COMMIT");
      });
    warnings_.clear();
    const bool saved = s->saveAtQuit();
    // A std::thread destroyed while still joinable ends the program, and the main thread must not
    // use blocker while the releaser may be using it.
    if (releaser.joinable()) releaser.join();
    // Frees the lock in the case without a releaser. In the other case no transaction is open any
    // more, and the error this gives is ignored.
    blocker.exec("COMMIT");
    EXPECT_EQ(saved, c.saved);
    // The return value, the pending changes, the NOT SAVED line and the file must all tell the
    // same story.
    EXPECT_EQ(s->hasUnsavedChanges(), !saved);
    const bool reported = std::any_of(warnings_.begin(), warnings_.end(),
                                      [](const std::string& w) { return w.find("NOT SAVED") != std::string::npos; });
    EXPECT_EQ(reported, !saved);
    s.reset();
    EXPECT_EQ(open()->getInt("totalMoney"), saved ? 250 : 1) << "the file holds what the save said";
  }
}

// Saves during play wait briefly for a lock; only the quit save waits long, and
// only after a first short try failed.
TEST(SettingsStoreChanges, LockWaitsDependOnTheKindOfSave) {
  struct Recorder final : SettingsBackend {
    std::vector<int>* waits;
    int failures = 0;
    explicit Recorder(std::vector<int>* w) : waits(w) {}
    SettingMap load() override { return {}; }
    bool write(const SettingChanges& c) override {
      waits->push_back(c.lockWaitMs);
      // Counts down with each write: with failures at 1 the first write fails and the second
      // succeeds, and at 2 both tries of a quit save fail.
      return failures-- <= 0;
    }
  };
  std::vector<int> waits;
  auto backend = std::make_unique<Recorder>(&waits);
  // Taken before the move. The store then owns the backend, so the reference is good for as long
  // as s lives.
  Recorder& recorder = *backend;
  SettingsStore s(std::move(backend));
  s.setLockWaits({30, 3000});
  s.setInt("A", 1);
  EXPECT_TRUE(s.save());
  s.setInt("A", 2);
  EXPECT_TRUE(s.saveAtQuit());  // first try succeeds: no long wait
  s.setInt("A", 3);
  recorder.failures = 1;
  EXPECT_TRUE(s.saveAtQuit());
  s.setInt("A", 4);
  recorder.failures = 2;
  EXPECT_FALSE(s.saveAtQuit());
  EXPECT_TRUE(s.hasUnsavedChanges());
  // In order: one wait for the plain save, one for the quit save that succeeds at once, then two
  // pairs in which the short try fails and the long one follows.
  EXPECT_EQ(waits, (std::vector<int>{30, 30, 30, 3000, 30, 3000}));
}

TEST_F(SettingsSqlite, UnopenableFileGivesAWorkingStoreThatCannotSave) {
  // SQLite creates a missing file but not its folders, so the database can't be opened here.
  path_ = dir_.file("no/such/folder/settings.db");
  auto s = open();
  ASSERT_TRUE(s);
  s->setInt("Coins", 3);
  EXPECT_EQ(s->getInt("Coins"), 3);
  EXPECT_FALSE(s->save());
  EXPECT_FALSE(warnings_.empty());
  EXPECT_EQ(s->getInt("Coins"), 3);
}

TEST_F(SettingsSqlite, ManyKeysSaveTogether) {
  auto s = open();
  for (int i = 0; i < 10000; ++i) s->setInt("k" + std::to_string(i), i);
  ASSERT_TRUE(s->save());
  // Returns true with an empty set of changes, so true does not mean that something was written.
  EXPECT_TRUE(s->save());  // nothing changed: nothing to write
  s.reset();
  EXPECT_EQ(open()->getInt("k9999"), 9999);
}

// A backend that fails on demand and records what it was asked to write.
class ScriptedBackend final : public SettingsBackend {
 public:
  // Both pointers belong to the test, which can switch failing on and off after the store has
  // taken over the backend, and must keep both alive longer than the store.
  explicit ScriptedBackend(bool* failing, std::vector<std::string>* log) : failing_(failing), log_(log) {}
  SettingMap load() override { return {{"Loaded", SettingValue(std::int32_t{4})}}; }
  bool write(const SettingChanges& c) override {
    std::string line = c.clearAll ? "clear;" : "";
    for (const auto& [key, value] : c.upserts) line += "set " + *key + ";";
    for (const std::string* key : c.deletes) line += "del " + *key + ";";
    // Logged before the result is decided, so failed attempts appear in the list too.
    log_->push_back(line);
    return !*failing_;
  }

 private:
  bool* failing_;
  std::vector<std::string>* log_;
};

TEST(SettingsStoreChanges, OnlyChangesSinceTheLastSaveAreWritten) {
  bool failing = false;
  std::vector<std::string> writes;
  SettingsStore s(std::make_unique<ScriptedBackend>(&failing, &writes));
  EXPECT_EQ(s.getInt("Loaded"), 4);
  EXPECT_TRUE(s.save());
  EXPECT_TRUE(writes.empty());  // nothing changed
  s.setInt("A", 1);
  s.setInt("B", 1);
  // Replaces the pending value of A, so the save writes that key once.
  s.setInt("A", 2);
  EXPECT_TRUE(s.save());
  s.deleteKey("Loaded");
  s.setInt("C", 1);
  failing = true;
  EXPECT_FALSE(s.save());
  failing = false;
  EXPECT_TRUE(s.save());  // the failed changes again
  // Drops the need for single deletes: the next write is one clear followed by D, with no line for
  // A, B or C.
  s.deleteAll();
  s.setInt("D", 1);
  EXPECT_TRUE(s.save());
  EXPECT_EQ(writes, (std::vector<std::string>{"set A;set B;", "set C;del Loaded;", "set C;del Loaded;",
                                              "clear;set D;"}));
}

}  // namespace
}  // namespace zuvo
