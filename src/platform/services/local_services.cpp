/*
 * Answers requests from one SQLite file. submit() only queues; collect() takes the due requests
 * and run() carries out each in its own write transaction, which is committed for an Ok status and
 * rolled back otherwise. carryOut() picks the handler, and apart from signing in and out the
 * handlers need the player id in signedIn_, the in-memory copy of the sign_in table. If the file
 * cannot be opened, db_ is null and requests answer Failed. finish() carries out what is still
 * queued and closes the file.
 */
#include "platform/services/local_services.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/sqlite_helpers.h"

namespace zuvo::services {

namespace {

constexpr std::string_view kLocalTag = "services";
// Must equal the user_version that the schema text sets, or tryOpen() would reject the files it
// created itself.
constexpr int kLocalSchemaVersion = 1;
constexpr int kLocalBusyTimeoutMs = 250;
// The CHECK on the key limits sign_in to one row. The version is set along with the tables, so
// both are committed or rolled back together in tryOpen().
constexpr const char* kLocalSchema =
    "CREATE TABLE profiles(id TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE sign_in(only INTEGER PRIMARY KEY CHECK (only = 1), player TEXT);"
    "CREATE TABLE scores(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY(board, player));"
    "CREATE TABLE achievements(player TEXT NOT NULL, id TEXT NOT NULL, steps INTEGER NOT NULL,"
    " completed INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY(player, id));"
    "CREATE TABLE slots(player TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL,"
    " modified INTEGER NOT NULL, PRIMARY KEY(player, name));"
    "CREATE TABLE events(player TEXT NOT NULL, name TEXT NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY(player, name));"
    "PRAGMA user_version=1;";

// One prepared statement with bound parameters (1-based, in order of bind calls).
class LocalQuery {
 public:
  // A failed prepare leaves ok_ false; later binds then do nothing and row() and run() return
  // false, so a whole chain needs one check at its end.
  LocalQuery(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_.stmt, nullptr) == SQLITE_OK; }
  LocalQuery& text(std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the argument may be gone before the
    // statement runs.
    ok_ = ok_ && sqlite3_bind_text64(s_.stmt, ++n_, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    return *this;
  }
  LocalQuery& blob(std::string_view v) {
    ok_ = ok_ && sqlite3_bind_blob64(s_.stmt, ++n_, v.data(), v.size(), SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  LocalQuery& integer(int64_t v) {
    ok_ = ok_ && sqlite3_bind_int64(s_.stmt, ++n_, v) == SQLITE_OK;
    return *this;
  }
  // True while a row is there; false at the end or on an error (see failed()).
  bool row() {
    if (!ok_) return false;
    const int rc = sqlite3_step(s_.stmt);
    if (rc == SQLITE_ROW) return true;
    // The end of the rows and an error both return false; ok_ tells them apart, so a loop over
    // row() has to check failed() afterwards.
    ok_ = rc == SQLITE_DONE;
    return false;
  }
  // Runs a statement without rows.
  bool run() {
    row();
    return ok_;
  }
  bool failed() const { return !ok_; }
  // Columns count from 0, while bound parameters count from 1.
  int64_t i64(int col) const { return sqlite3_column_int64(s_.stmt, col); }
  std::string str(int col) const { return sqlite::columnText(s_.stmt, col); }
  std::string bytes(int col) const {
    // SQLite returns null for a zero-length blob, which becomes an empty string here.
    const void* data = sqlite3_column_blob(s_.stmt, col);
    const int size = sqlite3_column_bytes(s_.stmt, col);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
  }

 private:
  sqlite::Statement s_;
  int n_ = 0;
  bool ok_ = false;
};

bool isSlotName(std::string_view name) {
  if (name.empty() || name.size() > LocalServices::kMaxSlotName) return false;
  // Accepts 0x21 to 0x7e, which leaves out spaces, control characters and non-ASCII bytes, whether
  // char is signed or not.
  return std::all_of(name.begin(), name.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

LocalServicesConfig LocalServicesConfig::fromTable(const ServiceIdTable& table) {
  LocalServicesConfig config;
  // The table is keyed by name, but requests carry ids, so both maps are keyed again by id.
  for (const auto& [name, board] : table.boards()) config.boards[board.id] = board;
  for (const auto& [name, achievement] : table.achievements()) config.achievements[achievement.id] = achievement;
  return config;
}

LocalServices::LocalServices(std::string path, LocalServicesConfig config)
    : path_(std::move(path)), config_(std::move(config)) {
  // A failed open can leave a handle behind. Closing it sets db_ to null, which run() tests before
  // it touches the database.
  if (!open()) {
    close();
    log::error(kLocalTag, "services file " + path_ + " is not available; every request will fail");
  }
}

LocalServices::~LocalServices() { close(); }

void LocalServices::close() {
  // Closing a null handle does nothing, so the destructor may follow finish().
  sqlite3_close(db_);
  db_ = nullptr;
}

// Returns false in every case, so callers can log and return in one expression. Call it straight
// after the failing step, before another SQLite call replaces the message.
bool LocalServices::fail(const std::string& what) {
  log::error(kLocalTag, what + " (" + path_ + "): " + (db_ ? sqlite3_errmsg(db_) : "no database"));
  return false;
}

bool LocalServices::exec(const char* sql, const char* what) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  log::error(kLocalTag, std::string(what) + " (" + path_ + "): " + (message ? message : sqlite3_errstr(rc)));
  sqlite3_free(message);
  return false;
}

// An unreadable file is renamed and a new one started, with one retry. Other failures leave the
// file where it is, since its data may still be good.
bool LocalServices::open() {
  bool unreadable = false;
  if (tryOpen(unreadable)) return true;
  if (!unreadable) return false;
  // Without this, closing the last connection would copy the write-ahead log into the file that is
  // about to be set aside.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  const std::string aside = sqlite::moveAside(path_);
  if (aside.empty()) {
    log::error(kLocalTag, "cannot rename unreadable " + path_ + " aside");
    return false;
  }
  log::warn(kLocalTag, "unreadable services file moved to " + aside + "; starting with no services data");
  return tryOpen(unreadable);
}

bool LocalServices::tryOpen(bool& unreadable) {
  unreadable = false;
  // SQLite usually sets db_ even when opening fails, which lets fail() read the reason; open() or
  // the constructor closes it.
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    unreadable = sqlite::isUnreadable(rc);
    return fail("cannot open services");
  }
  sqlite3_busy_timeout(db_, kLocalBusyTimeoutMs);
  {
    LocalQuery mode(db_, "PRAGMA journal_mode=WAL");
    if (!mode.row()) {
      unreadable = sqlite::isUnreadable(sqlite3_errcode(db_));
      return fail("cannot read services");
    }
    if (mode.str(0) != "wal") log::warn(kLocalTag, "services file " + path_ + " is not in WAL mode");
  }
  // In WAL mode, FULL syncs the log at each commit, so an answered save survives a power cut.
  if (!exec("PRAGMA synchronous=FULL", "cannot set synchronous=FULL")) return false;
  {
    // The argument 1 stops the check at the first problem. The single row then holds either "ok"
    // or a description of the damage.
    LocalQuery check(db_, "PRAGMA quick_check(1)");
    if (!check.row()) {
      unreadable = sqlite::isUnreadable(sqlite3_errcode(db_));
      return fail("cannot check services");
    }
    if (check.str(0) != "ok") {
      log::error(kLocalTag, "services file " + path_ + " is damaged: " + check.str(0));
      unreadable = true;
      return false;
    }
  }
  // Create the tables in a write transaction: another process may be doing the same.
  if (!exec("BEGIN IMMEDIATE", "cannot start reading the services layout")) return false;
  int version = -1;
  int64_t tables = 0;
  {
    LocalQuery v(db_, "PRAGMA user_version");
    if (v.row()) version = static_cast<int>(v.i64(0));
    LocalQuery t(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    if (t.row()) tables = t.i64(0);
  }
  bool ok = true;
  // Version 0 is also the default of an SQLite file that never set one, so the table count is
  // needed to tell a new file from somebody else's database.
  if (version == 0 && tables == 0) ok = exec(kLocalSchema, "cannot create the services tables");
  else if (version != kLocalSchemaVersion) {
    log::error(kLocalTag, "services file " + path_ + " has an unknown layout (user_version " +
                              std::to_string(version) + ")");
    unreadable = true;
    ok = false;
  }
  if (ok) {
    // No row means that nobody is signed in, which is a normal result; only a query error fails
    // the open. A sign_in row without a matching profile counts as signed out.
    LocalQuery who(db_, "SELECT p.id, p.name FROM sign_in s JOIN profiles p ON p.id = s.player");
    if (who.row()) {
      initialPlayer_ = PlayerProfile{who.str(0), who.str(1)};
      signedIn_ = initialPlayer_->id;
    }
    ok = !who.failed() || fail("cannot read the sign-in state");
  }
  if (ok) ok = exec("COMMIT", "cannot commit the services layout");
  // SQLite ends the transaction by itself after some errors. Autocommit is then on again, and a
  // ROLLBACK would only add another error.
  if (!ok && !sqlite3_get_autocommit(db_)) exec("ROLLBACK", "cannot roll back");
  return ok;
}

int64_t LocalServices::now() const { return config_.clock ? config_.clock() : static_cast<int64_t>(std::time(nullptr)); }

const BoardSettings* LocalServices::board(const std::string& id) const {
  // With no boards configured, every id is accepted with the settings of anyBoard_. Otherwise an
  // unknown id gives null, which the callers answer with InvalidId.
  if (config_.boards.empty()) return &anyBoard_;
  const auto it = config_.boards.find(id);
  return it == config_.boards.end() ? nullptr : &it->second;
}

void LocalServices::submit(RequestHandle handle, const Request& request, const PumpTime& since) {
  // The database is not touched until the request is due. Sign-in has its own delay, so order is
  // kept only among requests that fall due at the same pump.
  queue_.add({handle, request}, since, request.kind == RequestKind::SignIn ? config_.signInDelay : config_.delay);
}

void LocalServices::collect(const PumpTime& now, std::vector<Answer>& out) {
  queue_.takeDue(now, [&](Queued&& q) { out.push_back(run(q)); });
}

void LocalServices::finish() {
  // Requests still waiting take effect whatever their delay, so a save sent just before exit is
  // written. Their answers are dropped.
  queue_.takeAll([&](Queued&& q) { run(q); });
  close();
}

Answer LocalServices::run(const Queued& q) {
  Answer answer{q.handle, q.request.kind, Status::Failed, {}};
  if (!db_) return answer;
  // Takes the write lock at the start, so a file locked by another process fails here and not
  // halfway through a handler.
  if (!exec("BEGIN IMMEDIATE", "cannot start a services transaction")) return answer;
  // signIn() and signOut() change signedIn_ before the commit, so the old value is needed if the
  // commit fails.
  const std::optional<std::string> signedBefore = signedIn_;
  answer.status = carryOut(q.request, answer.payload);
  const bool commit = answer.status == Status::Ok;
  if (commit && !exec("COMMIT", "cannot commit a services request")) answer.status = Status::Failed;
  // Covers a handler that failed as well as a COMMIT that did not go through.
  if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK", "cannot roll back a services request");
  if (answer.status != Status::Ok) {
    // The handler may have filled the payload before the commit failed, and a failed answer
    // carries none.
    answer.payload = std::monostate{};
    signedIn_ = signedBefore;  // the stored state did not change
    log::warn(kLocalTag, std::string(kindName(q.request.kind)) + " \"" + q.request.id +
                             "\": " + std::string(statusName(answer.status)));
  }
  return answer;
}

Status LocalServices::carryOut(const Request& r, Payload& payload) {
  switch (r.kind) {
    case RequestKind::SignIn: return signIn(payload);
    case RequestKind::SignOut: return signOut();
    default: break;
  }
  // The handlers below dereference signedIn_ without a check and rely on this line.
  if (!signedIn_) return Status::NotSignedIn;
  switch (r.kind) {
    case RequestKind::UnlockAchievement: return unlock(r.id);
    case RequestKind::IncrementAchievement: return increment(r.id, r.value);
    case RequestKind::LoadAchievements: return loadAchievements(payload);
    case RequestKind::ReportScore: return reportScore(r.id, r.value);
    case RequestKind::LoadPlayerScore: return loadPlayerScore(r.id, payload);
    case RequestKind::LoadBoard: return loadBoard(r, payload);
    case RequestKind::OpenSlot: return openSlot(r.id, payload);
    case RequestKind::ReadSlot: return readSlot(r.id, payload);
    case RequestKind::CommitSlot: return commitSlot(r.id, r.bytes);
    case RequestKind::ListSlots: return listSlots(payload);
    case RequestKind::IncrementEvent: return incrementEvent(r.id, r.value);
    case RequestKind::DeleteSlot: return deleteSlot(r.id);
    default: return Status::Failed;
  }
}

Status LocalServices::signIn(Payload& payload) {
  const PlayerProfile& p = config_.profile;
  if (p.id.empty()) return Status::Failed;
  // The upsert picks up a changed name for a known id, and the fixed key 1 replaces whoever was
  // signed in. If the second statement fails, run() rolls back the first as well.
  if (!LocalQuery(db_, "INSERT INTO profiles(id, name) VALUES(?1, ?2) ON CONFLICT(id) DO UPDATE SET name = excluded.name")
           .text(p.id)
           .text(p.name)
           .run() ||
      !LocalQuery(db_, "INSERT OR REPLACE INTO sign_in(only, player) VALUES(1, ?1)").text(p.id).run()) {
    fail("cannot store the sign-in");
    return Status::Failed;
  }
  signedIn_ = p.id;
  payload = p;
  return Status::Ok;
}

Status LocalServices::signOut() {
  // Removes just the sign-in row, so the profile, scores and slots are there at the next sign-in.
  // Signing out twice is also Ok.
  if (!LocalQuery(db_, "DELETE FROM sign_in").run()) {
    fail("cannot store the sign-out");
    return Status::Failed;
  }
  signedIn_.reset();
  return Status::Ok;
}

Status LocalServices::unlock(const std::string& id) {
  // With no achievements configured, any id is accepted and stored with one step. Otherwise an
  // unlock stores the full count: 5 for a five-step achievement, 1 for one configured with 0.
  int64_t steps = 1;
  if (!config_.achievements.empty()) {
    const auto it = config_.achievements.find(id);
    if (it == config_.achievements.end()) return Status::InvalidId;
    steps = std::max(it->second.steps, 1);
  }
  // The first unlock keeps its date.
  LocalQuery q(db_,
               "INSERT INTO achievements(player, id, steps, completed, updated) VALUES(?1, ?2, ?3, 1, ?4)"
               " ON CONFLICT(player, id) DO UPDATE SET steps = excluded.steps, completed = 1,"
               " updated = CASE WHEN completed = 1 THEN updated ELSE excluded.updated END");
  // The comma expression logs the error and then returns the status, a form the other handlers use
  // too.
  if (!q.text(*signedIn_).text(id).integer(steps).integer(now()).run()) return fail("cannot unlock"), Status::Failed;
  return Status::Ok;
}

Status LocalServices::increment(const std::string& id, int64_t steps) {
  const auto it = config_.achievements.find(id);
  // Unlike unlock(), this needs a configured total, so it fails when no achievements are
  // configured.
  if (it == config_.achievements.end()) return config_.achievements.empty() ? Status::Failed : Status::InvalidId;
  const int64_t total = it->second.steps;
  if (total <= 0 || steps <= 0) return Status::Failed;  // not incremental, or nothing to add
  // With a total of 10, adding 4 stores 4 steps, not completed; adding 7 more stores min(11, 10) =
  // 10 and completes it. The SET expressions all read the old row, so their order does not matter,
  // and the date stops changing once completed is set.
  LocalQuery q(db_,
               "INSERT INTO achievements(player, id, steps, completed, updated) VALUES(?1, ?2, min(?3, ?4), ?3 >= ?4, ?5)"
               " ON CONFLICT(player, id) DO UPDATE SET steps = min(steps + ?3, ?4),"
               " updated = CASE WHEN completed = 1 THEN updated ELSE excluded.updated END,"
               " completed = completed OR steps + ?3 >= ?4");
  if (!q.text(*signedIn_).text(id).integer(steps).integer(total).integer(now()).run())
    return fail("cannot increment"), Status::Failed;
  return Status::Ok;
}

Status LocalServices::loadAchievements(Payload& payload) {
  std::map<std::string, AchievementState> states;
  // Configured achievements start at 0 percent, so those without a stored row are listed too. Rows
  // read below replace them by id.
  for (const auto& [id, settings] : config_.achievements) states[id] = {id, false, 0, 0};
  LocalQuery q(db_, "SELECT id, steps, completed, updated FROM achievements WHERE player = ?1 ORDER BY id");
  q.text(*signedIn_);
  while (q.row()) {
    const std::string id = q.str(0);
    const auto known = config_.achievements.find(id);
    // Rows whose id is not in the configuration are skipped, unless the configuration is empty,
    // when all rows are listed.
    if (!config_.achievements.empty() && known == config_.achievements.end()) continue;
    const int64_t total = known == config_.achievements.end() ? 1 : std::max(known->second.steps, 1);
    const bool completed = q.i64(2) != 0;
    // The completed flag wins over the step count, so a total raised later does not undo an
    // unlock. Otherwise 3 steps of 10 give 30 percent.
    const double percent = completed ? 100.0 : std::clamp(100.0 * static_cast<double>(q.i64(1)) / static_cast<double>(total), 0.0, 100.0);
    states[id] = {id, completed, percent, q.i64(3)};
  }
  if (q.failed()) return fail("cannot load achievements"), Status::Failed;
  std::vector<AchievementState> list;
  list.reserve(states.size());
  for (auto& [id, state] : states) list.push_back(std::move(state));
  payload = std::move(list);
  return Status::Ok;
}

Status LocalServices::reportScore(const std::string& boardId, int64_t score) {
  const BoardSettings* b = board(boardId);
  if (!b) return Status::InvalidId;
  // Keeps the better score by the board's direction: where lower is better, 90, 80 and 95 leave
  // 90, 80 and 80. A worse score is still answered Ok.
  LocalQuery q(db_, b->higherIsBetter
                        ? "INSERT INTO scores(board, player, score) VALUES(?1, ?2, ?3)"
                          " ON CONFLICT(board, player) DO UPDATE SET score = max(score, excluded.score)"
                        : "INSERT INTO scores(board, player, score) VALUES(?1, ?2, ?3)"
                          " ON CONFLICT(board, player) DO UPDATE SET score = min(score, excluded.score)");
  if (!q.text(boardId).text(*signedIn_).integer(score).run()) return fail("cannot report a score"), Status::Failed;
  return Status::Ok;
}

Status LocalServices::loadBoard(const Request& r, Payload& payload) {
  const BoardSettings* b = board(r.id);
  if (!b) return Status::InvalidId;
  BoardPage page;
  page.boardId = r.id;
  // Ranks by position; equal scores share the better rank.
  std::vector<ScoreEntry> all;
  // The left join keeps scores whose player has no profile, with an empty name. Sorting by player
  // as well gives ties a fixed order.
  LocalQuery q(db_, b->higherIsBetter
                        ? "SELECT s.player, coalesce(p.name, ''), s.score FROM scores s LEFT JOIN profiles p"
                          " ON p.id = s.player WHERE s.board = ?1 ORDER BY s.score DESC, s.player"
                        : "SELECT s.player, coalesce(p.name, ''), s.score FROM scores s LEFT JOIN profiles p"
                          " ON p.id = s.player WHERE s.board = ?1 ORDER BY s.score ASC, s.player");
  q.text(r.id);
  int mine = -1;
  while (q.row()) {
    ScoreEntry e;
    e.player = {q.str(0), q.str(1)};
    e.score = q.i64(2);
    // Scores of 900, 800, 800 and 700 get ranks 1, 2, 2 and 4, because a new score takes its
    // position and not the next rank.
    e.rank = !all.empty() && all.back().score == e.score ? all.back().rank : static_cast<int>(all.size()) + 1;
    e.formatted = formatScore(e.score, b->format);
    // This is the index in the list and not the rank, since tied players share a rank but the page
    // is cut by position.
    if (e.player.id == *signedIn_) mine = static_cast<int>(all.size());
    all.push_back(std::move(e));
  }
  if (q.failed()) return fail("cannot load a board"), Status::Failed;
  if (mine >= 0) page.localRank = all[static_cast<size_t>(mine)].rank;
  const int count = std::clamp(r.query.count, 1, 100);
  int first = 0;
  // With the player at index 7 and a count of 5, first is 7 - 2 = 5 and the page holds indexes 5
  // to 9, fewer if the board ends sooner. A player without a score gets the top of the board.
  if (r.query.span == BoardSpan::AroundPlayer && mine >= 0) first = std::max(0, mine - count / 2);
  const int last = std::min(static_cast<int>(all.size()), first + count);
  for (int i = first; i < last; ++i) page.entries.push_back(std::move(all[static_cast<size_t>(i)]));
  payload = std::move(page);
  return Status::Ok;
}

Status LocalServices::loadPlayerScore(const std::string& boardId, Payload& payload) {
  Request r;
  r.kind = RequestKind::LoadBoard;
  r.id = boardId;
  // A count of 1 makes the page start at the player's own index, so it holds just that entry. If
  // the player has no score, the page holds the top entry, which the id check below skips, and the
  // default PlayerScore is returned.
  r.query = {BoardSpan::AroundPlayer, 1};
  Payload pagePayload;
  const Status status = loadBoard(r, pagePayload);
  if (status != Status::Ok) return status;
  const BoardPage& page = std::get<BoardPage>(pagePayload);
  PlayerScore mine;
  for (const ScoreEntry& e : page.entries) {
    if (e.player.id != *signedIn_) continue;
    mine = {true, e.score, e.rank, e.formatted};
  }
  payload = mine;
  return Status::Ok;
}

Status LocalServices::openSlot(const std::string& name, Payload& payload) {
  if (!isSlotName(name)) return Status::InvalidId;
  // The first open creates an empty slot with time 0; OR IGNORE leaves an existing one untouched.
  // The row must therefore exist for the query below, so finding none counts as a failure.
  if (!LocalQuery(db_, "INSERT OR IGNORE INTO slots(player, name, data, modified) VALUES(?1, ?2, x'', 0)")
           .text(*signedIn_)
           .text(name)
           .run())
    return fail("cannot open a slot"), Status::Failed;
  LocalQuery q(db_, "SELECT length(data), modified FROM slots WHERE player = ?1 AND name = ?2");
  if (!q.text(*signedIn_).text(name).row()) return fail("cannot open a slot"), Status::Failed;
  payload = SlotInfo{name, q.i64(0), q.i64(1)};
  return Status::Ok;
}

Status LocalServices::readSlot(const std::string& name, Payload& payload) {
  if (!isSlotName(name)) return Status::InvalidId;
  LocalQuery q(db_, "SELECT data FROM slots WHERE player = ?1 AND name = ?2");
  // A slot that was opened but not written still has a row and reads as empty bytes with Ok. Only
  // a query error is logged here.
  if (!q.text(*signedIn_).text(name).row()) {
    if (q.failed()) fail("cannot read a slot");
    return Status::Failed;  // never opened
  }
  payload = Bytes(q.bytes(0));
  return Status::Ok;
}

Status LocalServices::commitSlot(const std::string& name, const Bytes& bytes) {
  if (!isSlotName(name)) return Status::InvalidId;
  // Checked before the write, so an oversized save leaves the stored one as it was.
  if (static_cast<int64_t>(bytes.size()) > kMaxSlotBytes) return Status::Failed;
  // The slot need not have been opened before: the insert creates it, and on a conflict data and
  // time are replaced together.
  LocalQuery q(db_,
               "INSERT INTO slots(player, name, data, modified) VALUES(?1, ?2, ?3, ?4)"
               " ON CONFLICT(player, name) DO UPDATE SET data = excluded.data, modified = excluded.modified");
  if (!q.text(*signedIn_).text(name).blob(bytes).integer(now()).run()) return fail("cannot commit a slot"), Status::Failed;
  return Status::Ok;
}

Status LocalServices::listSlots(Payload& payload) {
  std::vector<SlotInfo> list;
  // The sizes are computed in SQL, so the saved data is not copied out for a listing.
  LocalQuery q(db_, "SELECT name, length(data), modified FROM slots WHERE player = ?1 ORDER BY name");
  q.text(*signedIn_);
  while (q.row()) list.push_back({q.str(0), q.i64(1), q.i64(2)});
  if (q.failed()) return fail("cannot list slots"), Status::Failed;
  payload = std::move(list);
  return Status::Ok;
}

// Deleting a saved game the player has not got fails, so the picker knows.
Status LocalServices::deleteSlot(const std::string& name) {
  if (!isSlotName(name)) return Status::InvalidId;
  // DELETE also succeeds when it matches no row, so the slot is looked up first. Both statements
  // run inside the write transaction of run(), so no other process can change the table between
  // them.
  LocalQuery find(db_, "SELECT 1 FROM slots WHERE player = ?1 AND name = ?2");
  find.text(*signedIn_).text(name);
  const bool there = find.row();
  if (find.failed()) return fail("cannot look for a slot"), Status::Failed;
  if (!there) return Status::Failed;
  LocalQuery q(db_, "DELETE FROM slots WHERE player = ?1 AND name = ?2");
  if (!q.text(*signedIn_).text(name).run()) return fail("cannot delete a slot"), Status::Failed;
  return Status::Ok;
}

Status LocalServices::incrementEvent(const std::string& name, int64_t steps) {
  // Refusing zero and negative steps means a count can only grow.
  if (steps <= 0) return Status::Failed;
  // The first report creates the row and later ones add to it: 2 and then 3 give 5. Names are not
  // checked against the configuration.
  LocalQuery q(db_,
               "INSERT INTO events(player, name, count) VALUES(?1, ?2, ?3)"
               " ON CONFLICT(player, name) DO UPDATE SET count = count + excluded.count");
  if (!q.text(*signedIn_).text(name).integer(steps).run()) return fail("cannot count an event"), Status::Failed;
  return Status::Ok;
}

}  // namespace zuvo::services
