/*
 * Keeps settings in one SQLite table, with the type column naming which alternative of the variant
 * a row holds. load() opens the file, checks it, creates the table in a new one, reads the rows
 * and prepares the write statements; the connection then stays open for write(). An unreadable
 * file is moved aside and a fresh one tried once, while other failures leave the file in place.
 * When loading fails, db_ ends up null and later writes report failure. load() has to come before
 * write(), as it alone opens the connection.
 */
#include "platform/storage/sqlite_settings.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/sqlite_helpers.h"

namespace zuvo {
namespace {

constexpr std::string_view kTag = "settings";
// Stored as the file's user_version. checkSchema() treats any other number as unreadable, so
// raising this without a migration would move existing settings aside.
constexpr int kSchemaVersion = 1;
// Applies while loading; write() replaces it with the wait of its own batch.
constexpr int kBusyTimeoutMs = 250;
// The value column has no declared type, so SQLite keeps values as they were bound: 2.0 stays a
// real and does not become an integer, which loadRows() would skip for a float. The columns are
// listed again in checkSchema(), and both must change together.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY,"
    " type TEXT NOT NULL CHECK (type IN ('int','float','string')), value)";

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

using sqlite::columnText;
using sqlite::isUnreadable;
using sqlite::Statement;

class SqliteBackend final : public SettingsBackend {
 public:
  explicit SqliteBackend(std::string path) : path_(std::move(path)) {}
  ~SqliteBackend() override { close(); }

  SettingMap load() override;
  bool write(const SettingChanges& changes) override;

 private:
  // Unreadable makes load() move the file aside and try again. Failed covers cases such as a lock
  // or missing permission, where the contents may be good, so the file is left alone.
  enum class Open { Ok, Unreadable, Failed };

  Open tryOpen(SettingMap& out);
  Open checkSchema();
  Open readLayout(int& userVersion, std::set<std::string>& tables);
  Open createIfEmpty(int& userVersion, std::set<std::string>& tables);
  Open loadRows(SettingMap& out);
  bool prepareWrites();
  void close();
  void moveAside();

  // Runs SQL without results; false with the error logged.
  bool exec(const char* sql, const char* what);
  int prepare(const char* sql, sqlite3_stmt** stmt);
  std::string lastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }
  // Returns false so that callers can use it as their result. Call it straight after the failing
  // step, because the message is read from the connection's latest error.
  bool fail(const std::string& what) {
    log::error(kTag, what + " (" + path_ + "): " + lastError());
    return false;
  }
  // Steps a write statement, then resets it and clears its bindings.
  bool stepWrite(sqlite3_stmt* stmt, const char* what);

  std::string path_;
  // Null before load() and after close(); write() takes null to mean that there is no usable file.
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

// Statements go first, because sqlite3_close() refuses to close a connection that still has some.
// Resetting the pointers lets this run again, as it does in the destructor after a failed load.
void SqliteBackend::close() {
  for (sqlite3_stmt** s : {&upsert_, &deleteOne_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

int SqliteBackend::prepare(const char* sql, sqlite3_stmt** stmt) {
  return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr);
}

bool SqliteBackend::exec(const char* sql, const char* what) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  log::error(kTag, std::string(what) + " (" + path_ + "): " + (message ? message : sqlite3_errstr(rc)));
  // sqlite3_exec() allocates the message and leaves it to the caller to free; freeing null does
  // nothing.
  sqlite3_free(message);
  return false;
}

SettingMap SqliteBackend::load() {
  SettingMap values;
  Open result = tryOpen(values);
  if (result == Open::Unreadable) {
    // Keep the -wal as it is for the aside copy: no checkpoint, no deletion.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    // The failed try may have read some rows before it stopped.
    values.clear();
    moveAside();
    // If the old file is still in place, another try would only open it again. db_ is null by now,
    // so later saves fail and are logged.
    if (fileExists(path_)) {
      log::error(kTag, "could not move " + path_ + " aside; settings will not be saved");
      return values;
    }
    result = tryOpen(values);
  }
  if (result != Open::Ok) {
    close();
    values.clear();
    log::error(kTag, "settings file " + path_ + " is not available; settings will not be saved");
    return values;
  }
  log::info(kTag, "loaded " + std::to_string(values.size()) + " settings from " + path_);
  return values;
}

void SqliteBackend::moveAside() {
  const std::string aside = sqlite::moveAside(path_);
  if (aside.empty()) {
    log::error(kTag, "cannot rename unreadable " + path_ + " aside");
    return;
  }
  log::warn(kTag, "unreadable settings file moved to " + aside + "; starting with empty settings");
}

// Does not clean up after a failure: SQLite can hand out a connection even when opening fails, so
// the caller must call close() for every result but Ok.
SqliteBackend::Open SqliteBackend::tryOpen(SettingMap& out) {
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    fail("cannot open settings");
    return isUnreadable(rc) ? Open::Unreadable : Open::Failed;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  {
    Statement mode;
    // Opening does not yet read the file, so one that is no database can first show itself here.
    // `step` holds the code of either the prepare or the step, and one test covers both.
    int step = prepare("PRAGMA journal_mode=WAL", &mode.stmt);
    if (step == SQLITE_OK) step = sqlite3_step(mode.stmt);
    if (step != SQLITE_ROW) {
      fail("cannot read settings");
      return isUnreadable(step) ? Open::Unreadable : Open::Failed;
    }
    if (columnText(mode.stmt, 0) != "wal") {
      log::warn(kTag, "settings file " + path_ + " is not in WAL mode; saves stay atomic but slower");
    }
  }
  // In WAL mode FULL syncs the log at each commit, so a save that reported success also survives a
  // power cut.
  if (!exec("PRAGMA synchronous=FULL", "cannot set synchronous=FULL")) return Open::Failed;

  {
    // The check skips CHECK constraints: a row of an unknown type is one bad
    // row, skipped when loading, not a damaged file.
    if (!exec("PRAGMA ignore_check_constraints=ON", "cannot prepare the settings check")) return Open::Failed;
    Statement check;
    // The argument stops the check at the first problem, so a single row is enough: "ok" or a
    // description of the damage.
    int step = prepare("PRAGMA quick_check(1)", &check.stmt);
    if (step == SQLITE_OK) step = sqlite3_step(check.stmt);
    if (step != SQLITE_ROW) {
      fail("cannot check settings");
      return isUnreadable(step) ? Open::Unreadable : Open::Failed;
    }
    std::string verdict = columnText(check.stmt, 0);
    // Keeps the report on one log line.
    for (char& c : verdict) c = c == '\n' ? ' ' : c;
    if (verdict != "ok") {
      log::error(kTag, "settings file " + path_ + " is damaged: " + verdict);
      return Open::Unreadable;
    }
  }
  // Writes keep to the CHECK.
  if (!exec("PRAGMA ignore_check_constraints=OFF", "cannot prepare the settings check")) return Open::Failed;

  const Open schema = checkSchema();
  if (schema != Open::Ok) return schema;
  const Open rows = loadRows(out);
  if (rows != Open::Ok) return rows;
  return prepareWrites() ? Open::Ok : Open::Failed;
}

// Also run a second time inside the creating transaction, so it starts by clearing the set. In the
// query the underscore is escaped because LIKE would otherwise let it match any character;
// SQLite's own sqlite_ tables are left out.
SqliteBackend::Open SqliteBackend::readLayout(int& userVersion, std::set<std::string>& tables) {
  tables.clear();
  {
    Statement version;
    int step = prepare("PRAGMA user_version", &version.stmt);
    if (step == SQLITE_OK) step = sqlite3_step(version.stmt);
    if (step != SQLITE_ROW) {
      fail("cannot read the settings schema version");
      return isUnreadable(step) ? Open::Unreadable : Open::Failed;
    }
    userVersion = sqlite3_column_int(version.stmt, 0);
  }
  Statement list;
  int step = prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                     &list.stmt);
  // Starts with the result of prepare: an error there skips the loop, and an error while stepping
  // ends it. Only SQLITE_DONE means that the whole list was read. checkSchema() and loadRows() use
  // the same pattern.
  while (step == SQLITE_OK || step == SQLITE_ROW) {
    step = sqlite3_step(list.stmt);
    if (step == SQLITE_ROW) tables.insert(columnText(list.stmt, 0));
  }
  if (step != SQLITE_DONE) {
    fail("cannot list the settings tables");
    return isUnreadable(step) ? Open::Unreadable : Open::Failed;
  }
  return Open::Ok;
}

SqliteBackend::Open SqliteBackend::createIfEmpty(int& userVersion, std::set<std::string>& tables) {
  // Another process may be creating the same new file: look again inside the
  // write transaction and create the table only if it is still missing.
  if (!exec("BEGIN IMMEDIATE", "cannot start creating the settings table")) return Open::Failed;
  Open result = readLayout(userVersion, tables);
  if (result == Open::Ok && userVersion == 0 && tables.empty()) {
    // Table and version are written in one transaction, so a crash leaves either an empty file or
    // a complete one.
    const std::string create =
        std::string(kCreateSchema) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
    if (!exec(create.c_str(), "cannot create the settings table")) result = Open::Failed;
    tables = {"prefs"};
    userVersion = kSchemaVersion;
  }
  if (result == Open::Ok && !exec("COMMIT", "cannot commit the settings table")) result = Open::Failed;
  // Some errors make SQLite roll back by itself. Autocommit is then on again, and a further
  // ROLLBACK would only fail.
  if (result != Open::Ok && !sqlite3_get_autocommit(db_)) exec("ROLLBACK", "cannot roll back");
  return result;
}

SqliteBackend::Open SqliteBackend::checkSchema() {
  int userVersion = -1;
  std::set<std::string> tables;
  Open layout = readLayout(userVersion, tables);
  // Version 0 without tables is a new file. Version 0 with tables is somebody else's layout and
  // falls through to the rejection below. If another process created the table first, the values
  // read again are checked like those of any existing file.
  if (layout == Open::Ok && userVersion == 0 && tables.empty()) layout = createIfEmpty(userVersion, tables);
  if (layout != Open::Ok) return layout;

  if (userVersion != kSchemaVersion || tables != std::set<std::string>{"prefs"}) {
    log::error(kTag, "settings file " + path_ + " has an unknown layout (user_version " +
                         std::to_string(userVersion) + ", " + std::to_string(tables.size()) + " tables)");
    return Open::Unreadable;
  }
  // Columns by name, declared type and primary-key position.
  struct Column {
    std::string name, type;
    int pk;
    bool operator==(const Column&) const = default;
  };
  // The vectors are compared whole, so column order counts too. Fields 1, 2 and 5 of table_info
  // are the name, the declared type and the primary-key position.
  const std::vector<Column> expected = {{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}};
  std::vector<Column> columns;
  Statement info;
  int step = prepare("PRAGMA table_info(prefs)", &info.stmt);
  while (step == SQLITE_OK || step == SQLITE_ROW) {
    step = sqlite3_step(info.stmt);
    if (step == SQLITE_ROW) {
      columns.push_back({columnText(info.stmt, 1), columnText(info.stmt, 2), sqlite3_column_int(info.stmt, 5)});
    }
  }
  if (step != SQLITE_DONE) {
    fail("cannot read the settings columns");
    return isUnreadable(step) ? Open::Unreadable : Open::Failed;
  }
  if (columns != expected) {
    log::error(kTag, "settings file " + path_ + " has an unknown prefs table");
    return Open::Unreadable;
  }
  return Open::Ok;
}

SqliteBackend::Open SqliteBackend::loadRows(SettingMap& out) {
  Statement select;
  int step = prepare("SELECT key, type, value FROM prefs", &select.stmt);
  while (step == SQLITE_OK || step == SQLITE_ROW) {
    step = sqlite3_step(select.stmt);
    if (step != SQLITE_ROW) break;
    sqlite3_stmt* row = select.stmt;
    // The schema does not ensure this: SQLite allows NULL and blobs in a TEXT primary key.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      log::warn(kTag, "skipped a settings row whose key is not text");
      continue;
    }
    std::string key = columnText(row, 0);
    const std::string type = sqlite3_column_type(row, 1) == SQLITE_TEXT ? columnText(row, 1) : std::string();
    // Taken before the value is read, because reading it as another type may convert it and leave
    // its reported type undefined.
    const int valueType = sqlite3_column_type(row, 2);
    // Skips only this row and leaves it in the file. The key is still intact here, since only the
    // accepting branches move it.
    const auto skip = [&](const std::string& why) {
      log::warn(kTag, "skipped setting \"" + key + "\": " + why);
    };
    if (type == "int") {
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (valueType != SQLITE_INTEGER) {
        skip("int without an integer value");
      } else if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        skip("int value out of 32-bit range");
      } else {
        out.insert_or_assign(std::move(key), static_cast<std::int32_t>(v));
      }
    } else if (type == "float") {
      const double v = sqlite3_column_double(row, 2);
      // NULL is how bindValue() stores NaN.
      if (valueType == SQLITE_NULL) {
        out.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
      } else if (valueType != SQLITE_FLOAT) {
        skip("float without a real value");
      } else if (std::isfinite(v) && std::fabs(v) > FLT_MAX) {
        skip("float value out of single-precision range");
      } else {
        out.insert_or_assign(std::move(key), static_cast<float>(v));
      }
    } else if (type == "string") {
      if (valueType != SQLITE_TEXT) {
        skip("string without a text value");
      } else {
        out.insert_or_assign(std::move(key), columnText(row, 2));
      }
    } else {
      skip("unknown type \"" + type + "\"");
    }
  }
  if (step != SQLITE_DONE) {
    fail("cannot read settings");
    return isUnreadable(step) ? Open::Unreadable : Open::Failed;
  }
  return Open::Ok;
}

// Prepared once and reused by every save. On conflict the upsert replaces the type along with the
// value, so a key may change from int to string.
bool SqliteBackend::prepareWrites() {
  if (prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
              " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
              &upsert_) != SQLITE_OK ||
      prepare("DELETE FROM prefs WHERE key = ?1", &deleteOne_) != SQLITE_OK ||
      prepare("DELETE FROM prefs", &deleteAll_) != SQLITE_OK) {
    return fail("cannot prepare settings statements");
  }
  return true;
}

bool SqliteBackend::stepWrite(sqlite3_stmt* stmt, const char* what) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  // The bindings point at the caller's strings, so they are dropped before those strings can go
  // away.
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE || fail(what);
}

// SQLITE_STATIC means that SQLite makes no copy: the text must stay alive until the statement has
// been stepped. Keys and values belong to the store for the whole write, and the type names are
// literals.
bool bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Fills parameters 2 and 3; the key is bound by the caller. The type names must match the CHECK in
// the schema and the branches of loadRows().
bool bindValue(sqlite3_stmt* stmt, const SettingValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    return bindText(stmt, 2, "int") && sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
  }
  if (const auto* f = std::get_if<float>(&value)) {
    // Widening a float to double is exact, so the cast when loading gives back the same number.
    const int rc = std::isnan(*f) ? sqlite3_bind_null(stmt, 3) : sqlite3_bind_double(stmt, 3, *f);
    return bindText(stmt, 2, "float") && rc == SQLITE_OK;
  }
  return bindText(stmt, 2, "string") && bindText(stmt, 3, std::get<std::string>(value));
}

bool SqliteBackend::write(const SettingChanges& changes) {
  if (!db_) {
    log::error(kTag, "settings not saved: " + path_ + " could not be opened");
    return false;
  }
  sqlite3_busy_timeout(db_, std::max(0, changes.lockWaitMs));
  // IMMEDIATE takes the write lock now, so waiting for another program happens before anything is
  // changed and not halfway through the batch.
  const int begin = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (begin != SQLITE_OK) {
    // The low byte is the primary code: the extended code 517 gives 5, which is SQLITE_BUSY.
    const bool locked = (begin & 0xFF) == SQLITE_BUSY || (begin & 0xFF) == SQLITE_LOCKED;
    log::error(kTag, std::string("settings not saved: ") +
                         (locked ? "another program holds the lock on " + path_ + " (waited " +
                                       std::to_string(changes.lockWaitMs) + " ms)"
                                 : "cannot start a transaction on " + path_ + ": " + sqlite3_errstr(begin)));
    return false;
  }
  // Clearing comes first so that it does not remove the values this same batch sets. From here on
  // the first failure skips the remaining steps and leads to the rollback.
  bool ok = !changes.clearAll || stepWrite(deleteAll_, "cannot clear settings");
  for (const auto& [key, value] : changes.upserts) {
    if (!ok) break;
    ok = (bindText(upsert_, 1, *key) && bindValue(upsert_, *value)) ? stepWrite(upsert_, "cannot save a setting")
                                                                     : fail("cannot bind a setting");
  }
  for (const std::string* key : changes.deletes) {
    if (!ok) break;
    ok = bindText(deleteOne_, 1, *key) ? stepWrite(deleteOne_, "cannot delete a setting")
                                       : fail("cannot bind a setting");
  }
  if (ok) ok = exec("COMMIT", "cannot commit settings");
  // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
  if (!ok && !sqlite3_get_autocommit(db_)) exec("ROLLBACK", "cannot roll back settings");
  return ok;
}

}  // namespace

std::unique_ptr<SettingsBackend> makeSqliteSettingsBackend(const std::string& path) {
  return std::make_unique<SqliteBackend>(path);
}

}  // namespace zuvo
