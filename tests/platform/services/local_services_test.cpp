// The local back end on a real services.db: boards, sign-in, slots and
// achievements persist, each request is one transaction, and a killed
// process leaves a consistent file.
#include "platform/services/local_services.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/services/default_backend.h"
#include "platform/services/fake_services.h"
#include "platform/services/services_module.h"
#include "support/temp_folder.h"

namespace zuvo::services {
namespace {

// Drives LocalServices through its submit and collect calls against a database file in a temporary
// folder, with pump time and date supplied by the fixture. Most tests send one request at a time
// through ask, which submits it, moves time far ahead and collects the single answer. Persistence
// is checked by destroying one back end and opening another on the same path, so the scopes inside
// the tests matter. The last test kills a forked writer and then inspects the file it leaves.
constexpr int64_t kDate = 1'800'000'000;

class LocalServicesTest : public testing::Test {
 protected:
  LocalServicesTest() { log::setStderr(false); }
  ~LocalServicesTest() override { log::setStderr(true); }

  // The boolean of a board is its direction: true ranks high scores first, false low ones, as the
  // expected tables for mall and lap show. The number of an achievement is its step count, and 0
  // makes it one that cannot be incremented.
  LocalServicesConfig config(PlayerProfile profile = {"p1", "Ann"}) {
    LocalServicesConfig c;
    c.profile = std::move(profile);
    c.boards["mall"] = {"mall", true, ScoreFormat::Time};
    c.boards["lap"] = {"lap", false, ScoreFormat::Time};
    c.boards["laps"] = {"laps", true, ScoreFormat::Integer};
    c.achievements["noob"] = {"noob", 0};
    c.achievements["splasher"] = {"splasher", 10};
    // Reads the fixture's date at each call, so a test can move the date while a back end is open.
    // It captures this, so the back end must not be used after the fixture is gone.
    c.clock = [this] { return date; };
    return c;
  }
  std::unique_ptr<LocalServices> open(PlayerProfile profile = {"p1", "Ann"}) {
    return std::make_unique<LocalServices>(path, config(std::move(profile)));
  }
  // Submits one request and collects its answer long after every delay.
  Answer ask(LocalServices& s, Request r) {
    // Handles count up from 1 and are not reused by later calls to ask within a test.
    s.submit(RequestHandle{++handle}, r, now);
    // A thousand frames is well past the sign-in delay of 30, so one collect is enough for slow
    // and quick requests alike.
    now.frame += 1000;
    now.realUs += 100 * Clock::kMicros;
    std::vector<Answer> out;
    s.collect(now, out);
    EXPECT_EQ(out.size(), 1u);
    // An empty result has already failed the expectation. The default answer only lets the test go
    // on without indexing an empty vector.
    return out.empty() ? Answer{} : out[0];
  }
  static Request req(RequestKind kind, std::string id = {}, int64_t value = 0) {
    Request r;
    r.kind = kind;
    r.id = std::move(id);
    r.value = value;
    return r;
  }
  std::unique_ptr<LocalServices> signedIn(PlayerProfile profile = {"p1", "Ann"}) {
    // Opens the same path each time, so boards, slots and the stored player from earlier back ends
    // are still there.
    auto s = open(std::move(profile));
    EXPECT_EQ(ask(*s, req(RequestKind::SignIn)).status, Status::Ok);
    return s;
  }
  BoardPage board(LocalServices& s, const std::string& id, BoardQuery q = {}) {
    Request r = req(RequestKind::LoadBoard, id);
    r.query = q;
    const Answer a = ask(s, r);
    EXPECT_NE(a.get<BoardPage>(), nullptr);
    // get returns null when the answer holds another type. The page is copied out because the
    // answer is local to this helper.
    return a.get<BoardPage>() ? *a.get<BoardPage>() : BoardPage{};
  }

  test::TempFolder dir{"zuvo-services"};
  // Declared after dir because its initialiser uses it, and members are initialised in declaration
  // order.
  std::string path = dir.file("services.db");
  PumpTime now;
  uint64_t handle = 0;
  int64_t date = kDate;
};

// "player:score:rank" per entry, best first.
std::vector<std::string> lines(const BoardPage& page) {
  std::vector<std::string> out;
  for (const ScoreEntry& e : page.entries)
    out.push_back(e.player.id + ":" + std::to_string(e.score) + ":" + std::to_string(e.rank));
  return out;
}

// Equal scores share a rank and the next player skips the places they take: on mall p1 and p3 both
// have 90 and rank 1, so p2 with 70 ranks 3.
TEST_F(LocalServicesTest, ABoardKeepsEachPlayersBestAndOrdersByItsDirection) {
  struct Case {
    std::string board;
    std::vector<std::string> expected;
  };
  // p1 reports 50 then 90, p2 70 then 40, p3 90: each keeps its best.
  const Case cases[] = {
      {"mall", {"p1:90:1", "p3:90:1", "p2:70:3"}},
      {"lap", {"p2:40:1", "p1:50:2", "p3:90:3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    // Each board starts from an empty file. The last back end of the previous round was destroyed
    // at the end of the loop body, so it no longer has the file open.
    std::filesystem::remove(path);
    {
      auto p1 = signedIn({"p1", "Ann"});
      EXPECT_EQ(ask(*p1, req(RequestKind::ReportScore, c.board, 50)).status, Status::Ok);
      EXPECT_EQ(ask(*p1, req(RequestKind::ReportScore, c.board, 90)).status, Status::Ok);
    }
    {
      auto p2 = signedIn({"p2", "Bo"});
      ask(*p2, req(RequestKind::ReportScore, c.board, 70));
      ask(*p2, req(RequestKind::ReportScore, c.board, 40));
    }
    auto p3 = signedIn({"p3", "Cy"});
    ask(*p3, req(RequestKind::ReportScore, c.board, 90));
    const BoardPage page = board(*p3, c.board);
    EXPECT_EQ(lines(page), c.expected);
    EXPECT_EQ(page.boardId, c.board);
    const int p3Rank = page.entries.back().player.id == "p3" ? 3 : 1;
    EXPECT_EQ(page.localRank, p3Rank);
    ASSERT_FALSE(page.entries.empty());
    EXPECT_EQ(page.entries[0].player.name, c.board == "mall" ? "Ann" : "Bo");
    const Answer mine = ask(*p3, req(RequestKind::LoadPlayerScore, c.board));
    ASSERT_NE(mine.get<PlayerScore>(), nullptr);
    // The score counts milliseconds, so 90 is shown as 9 hundredths.
    EXPECT_EQ(*mine.get<PlayerScore>(), (PlayerScore{true, 90, p3Rank, "00:00.09"}));
  }
}

TEST_F(LocalServicesTest, ALonePlayerRanksFirstOnceAScoreIsIn) {
  auto s = signedIn();
  Answer a = ask(*s, req(RequestKind::LoadPlayerScore, "mall"));
  ASSERT_NE(a.get<PlayerScore>(), nullptr);
  // Having no score yet is a successful answer with a default PlayerScore, not an error. The board
  // reports it as local rank 0.
  EXPECT_EQ(*a.get<PlayerScore>(), PlayerScore{});
  EXPECT_EQ(board(*s, "mall").localRank, 0);
  ask(*s, req(RequestKind::ReportScore, "mall", 83'456));
  a = ask(*s, req(RequestKind::LoadPlayerScore, "mall"));
  ASSERT_NE(a.get<PlayerScore>(), nullptr);
  // 83,456 ms is 1 minute and 23.456 seconds. The last digit is cut off, not rounded, which would
  // give .46.
  EXPECT_EQ(*a.get<PlayerScore>(), (PlayerScore{true, 83'456, 1, "01:23.45"}));
  ask(*s, req(RequestKind::ReportScore, "laps", 12));
  EXPECT_EQ(board(*s, "laps").entries.at(0).formatted, "12");
}

TEST_F(LocalServicesTest, TheAroundPlayerSpanCentresOnThePlayer) {
  for (int i = 1; i <= 9; ++i) {
    auto s = signedIn({"p" + std::to_string(i), "P"});
    ask(*s, req(RequestKind::ReportScore, "mall", i * 10));
  }
  auto me = signedIn({"p5", "P"});  // rank 5 of 9
  // Scores are 10 times the player number and high ones lead, so p5 ranks fifth. A window of 3
  // gives one neighbour on each side, and the entries keep their board-wide ranks 4 to 6.
  EXPECT_EQ(lines(board(*me, "mall", {BoardSpan::AroundPlayer, 3})),
            (std::vector<std::string>{"p6:60:4", "p5:50:5", "p4:40:6"}));
  EXPECT_EQ(lines(board(*me, "mall", {BoardSpan::Top, 2})), (std::vector<std::string>{"p9:90:1", "p8:80:2"}));
}

TEST_F(LocalServicesTest, SignInAndSignOutPersistAcrossOpens) {
  // The temporary back end is destroyed at the end of this statement, so the next line opens the
  // file afresh.
  EXPECT_EQ(open()->initialPlayer(), std::nullopt);
  signedIn({"p1", "Ann"});
  {
    auto s = open();
    EXPECT_EQ(s->initialPlayer(), (PlayerProfile{"p1", "Ann"}));
    // The client starts signed in from the stored state.
    Engine engine;
    // The module takes over the back end, and the engine owns the module, so leaving this scope
    // closes the file before it is opened again below.
    auto& module = engine.addModule(std::make_unique<ServicesModule>(engine, std::move(s)));
    EXPECT_TRUE(module.client().signedIn());
    module.client().signOut(engine.createObject("Menu"));
    // Requests are answered at a later pump, not inside the call, so the sign-out needs frames to
    // run before its effect is visible.
    for (int i = 0; i < 2; ++i) engine.runFrame(Clock::kMicros / 60);
    EXPECT_FALSE(module.client().signedIn());
  }
  auto s = open();
  EXPECT_EQ(s->initialPlayer(), std::nullopt);
  for (RequestKind kind : {RequestKind::ReportScore, RequestKind::UnlockAchievement, RequestKind::CommitSlot,
                           RequestKind::ListSlots, RequestKind::IncrementEvent, RequestKind::DeleteSlot}) {
    SCOPED_TRACE(kindName(kind));
    // "mall" is not a known achievement, yet the unlock answers NotSignedIn and not InvalidId, so
    // the sign-in check comes before the id check.
    EXPECT_EQ(ask(*s, req(kind, "mall", 1)).status, Status::NotSignedIn);
  }
}

TEST_F(LocalServicesTest, SignInAnswersAfterItsShortDelayOtherRequestsAtTheNextPump) {
  auto s = open();
  s->submit(RequestHandle{1}, req(RequestKind::SignIn), {10, 0});
  s->submit(RequestHandle{2}, req(RequestKind::LoadAchievements), {10, 0});
  std::vector<Answer> out;
  s->collect({11, Clock::kMicros / 60}, out);
  ASSERT_EQ(out.size(), 1u);
  // The second request overtakes the sign-in submitted before it, so callers must match answers by
  // handle and not by order.
  EXPECT_EQ(out[0].status, Status::NotSignedIn) << "the sign-in must not have happened yet";
  out.clear();
  s->collect({39, Clock::kMicros}, out);
  EXPECT_TRUE(out.empty());
  // Submitted at frame 10 and due 30 frames later. Real time is the same as in the previous
  // collect, which came back empty at frame 39, so the frame count decides.
  s->collect({40, Clock::kMicros}, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].get<PlayerProfile>()->id, "p1");
}

TEST_F(LocalServicesTest, ASaveSlotRoundTripsItsBytes) {
  static constexpr char kRaw[] = "MySaves\0\xff\x01 text";
  // The explicit length keeps the whole 15 bytes. Building the string from the pointer alone would
  // stop at the NUL after "MySaves".
  const std::string bytes(kRaw, sizeof kRaw - 1);  // with the NUL inside, not the last
  {
    auto s = signedIn();
    Answer a = ask(*s, req(RequestKind::OpenSlot, "zuvo"));
    ASSERT_NE(a.get<SlotInfo>(), nullptr);
    // Opening an unknown name creates an empty slot with size 0 and date 0, and reading it then
    // gives empty bytes, not a failure.
    EXPECT_EQ(*a.get<SlotInfo>(), (SlotInfo{"zuvo", 0, 0}));
    a = ask(*s, req(RequestKind::ReadSlot, "zuvo"));
    ASSERT_NE(a.get<Bytes>(), nullptr);
    EXPECT_EQ(*a.get<Bytes>(), "");
    Request commit = req(RequestKind::CommitSlot, "zuvo");
    commit.bytes = bytes;
    EXPECT_EQ(ask(*s, commit).status, Status::Ok);
  }
  // No sign-in request is needed here, because the signed-in player was stored in the file by the
  // previous back end.
  auto s = open();
  Answer a = ask(*s, req(RequestKind::ReadSlot, "zuvo"));
  ASSERT_NE(a.get<Bytes>(), nullptr);
  EXPECT_EQ(*a.get<Bytes>(), bytes);
  ask(*s, req(RequestKind::OpenSlot, "another"));
  a = ask(*s, req(RequestKind::ListSlots));
  ASSERT_NE(a.get<std::vector<SlotInfo>>(), nullptr);
  // Only a commit stamps the date, so the slot that was merely opened still has 0.
  EXPECT_EQ(*a.get<std::vector<SlotInfo>>(),
            (std::vector<SlotInfo>{{"another", 0, 0}, {"zuvo", static_cast<int64_t>(bytes.size()), kDate}}));
  // Reading does not create a slot, unlike opening one.
  EXPECT_EQ(ask(*s, req(RequestKind::ReadSlot, "never-opened")).status, Status::Failed);

  // A deleted game is gone from the list; one that is not there cannot be deleted.
  EXPECT_EQ(ask(*s, req(RequestKind::DeleteSlot, "another")).status, Status::Ok);
  EXPECT_EQ(ask(*s, req(RequestKind::DeleteSlot, "another")).status, Status::Failed);
  a = ask(*s, req(RequestKind::ListSlots));
  ASSERT_NE(a.get<std::vector<SlotInfo>>(), nullptr);
  EXPECT_EQ(a.get<std::vector<SlotInfo>>()->size(), 1u);

  // Bad names and oversized data fail and leave the slot as it was.
  for (const std::string& name : {std::string("a b"), std::string(101, 'x'), std::string("tab\t")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ask(*s, req(RequestKind::OpenSlot, name)).status, Status::InvalidId);
  }
  Request huge = req(RequestKind::CommitSlot, "zuvo");
  // One byte over the limit, the smallest size that must be refused.
  huge.bytes.assign(LocalServices::kMaxSlotBytes + 1, 'x');
  EXPECT_EQ(ask(*s, huge).status, Status::Failed);
  EXPECT_EQ(*ask(*s, req(RequestKind::ReadSlot, "zuvo")).get<Bytes>(), bytes);
}

TEST_F(LocalServicesTest, AchievementsUnlockAndIncrementWithPercentAndDate) {
  auto s = signedIn();
  auto states = [&] {
    const Answer a = ask(*s, req(RequestKind::LoadAchievements));
    EXPECT_NE(a.get<std::vector<AchievementState>>(), nullptr);
    return a.get<std::vector<AchievementState>>() ? *a.get<std::vector<AchievementState>>()
                                                  : std::vector<AchievementState>{};
  };
  // The fields are id, unlocked, percent and date, and achievements without progress are listed
  // too.
  EXPECT_EQ(states(), (std::vector<AchievementState>{{"noob", false, 0, 0}, {"splasher", false, 0, 0}}));
  EXPECT_EQ(ask(*s, req(RequestKind::IncrementAchievement, "splasher", 4)).status, Status::Ok);
  EXPECT_EQ(ask(*s, req(RequestKind::UnlockAchievement, "noob")).status, Status::Ok);
  // 4 of 10 steps is 40 percent. Partial progress already carries a date, though the achievement
  // is still locked.
  EXPECT_EQ(states(), (std::vector<AchievementState>{{"noob", true, 100, kDate}, {"splasher", false, 40, kDate}}));
  date = kDate + 60;
  ask(*s, req(RequestKind::UnlockAchievement, "noob"));  // again: keeps the first date
  ask(*s, req(RequestKind::IncrementAchievement, "splasher", 7));
  // 4 + 7 is 11 of 10 steps, which stops at 100 percent and unlocks. Its date moves to the time of
  // this step.
  EXPECT_EQ(states(), (std::vector<AchievementState>{{"noob", true, 100, kDate}, {"splasher", true, 100, kDate + 60}}));

  struct Bad {
    Request request;
    Status status;
  };
  // Unknown ids give InvalidId, while a known id with an unusable amount or kind gives Failed. The
  // amounts 0 and -1 are refused, so counters cannot stand still or run backwards through these
  // requests.
  const Bad bad[] = {
      {req(RequestKind::UnlockAchievement, "unknown"), Status::InvalidId},
      {req(RequestKind::IncrementAchievement, "unknown", 1), Status::InvalidId},
      {req(RequestKind::IncrementAchievement, "noob", 1), Status::Failed},  // not incremental
      {req(RequestKind::IncrementAchievement, "splasher", 0), Status::Failed},
      {req(RequestKind::ReportScore, "no_such_board", 5), Status::InvalidId},
      {req(RequestKind::LoadBoard, "no_such_board"), Status::InvalidId},
      {req(RequestKind::IncrementEvent, "rounds", -1), Status::Failed},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(std::string(kindName(b.request.kind)) + " " + b.request.id);
    EXPECT_EQ(ask(*s, b.request).status, b.status);
  }
}

TEST_F(LocalServicesTest, EventsAddUp) {
  {
    auto s = signedIn();
    ask(*s, req(RequestKind::IncrementEvent, "gameOver", 2));
    ask(*s, req(RequestKind::IncrementEvent, "gameOver", 3));
  }
  // Reads the table directly through SQLite, after the back end above has been destroyed, and
  // expects 2 + 3 in a single row.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count FROM events WHERE name = 'gameOver'", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 5);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(LocalServicesTest, AnUnreadableFileIsMovedAsideAndAFreshOneWorks) {
  // A file full of one letter lacks the SQLite header, so it cannot be opened as a database.
  ASSERT_TRUE(writeFileAtomic(path, std::string(4096, 'z')));
  auto s = signedIn();
  EXPECT_TRUE(s->isOpen());
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt-1"));
  EXPECT_EQ(ask(*s, req(RequestKind::ReportScore, "mall", 5)).status, Status::Ok);
}

TEST_F(LocalServicesTest, WithoutAFileEveryRequestFails) {
  // SQLite can create a missing file but not its parent folder, so the open fails. The object must
  // still answer requests.
  LocalServices s(dir.file("missing-folder/services.db"), config());
  EXPECT_FALSE(s.isOpen());
  EXPECT_EQ(ask(s, req(RequestKind::SignIn)).status, Status::Failed);
}

TEST_F(LocalServicesTest, WritesWaitingAtQuitAreCarriedOut) {
  {
    auto s = signedIn();
    // Submitted without a collect, so only finish can carry it out. The back end opened afterwards
    // proves that the score reached the file.
    s->submit(RequestHandle{77}, req(RequestKind::ReportScore, "mall", 123), now);
    s->finish();
  }
  auto s = signedIn();
  EXPECT_EQ(lines(board(*s, "mall")), std::vector<std::string>{"p1:123:1"});
}

TEST_F(LocalServicesTest, TheGameUsesServicesDbWithTheShippedIdsUnlessTheRunMustRepeat) {
  // Either a true second argument or an empty folder selects the fake back end. Only a real folder
  // with false gives one that writes a file.
  EXPECT_NE(dynamic_cast<FakeServices*>(makeServicesBackend(dir.path(), true).get()), nullptr);
  EXPECT_NE(dynamic_cast<FakeServices*>(makeServicesBackend("", false).get()), nullptr);
  auto backend = makeServicesBackend(dir.path(), false);
  auto* local = dynamic_cast<LocalServices*>(backend.get());
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(std::filesystem::exists(path));
  ask(*local, req(RequestKind::SignIn));
  EXPECT_EQ(ask(*local, req(RequestKind::ReportScore, "leaderboard_mall", 5)).status, Status::Ok);
  EXPECT_EQ(ask(*local, req(RequestKind::ReportScore, "mall_time", 5)).status, Status::InvalidId);
  EXPECT_EQ(ask(*local, req(RequestKind::IncrementAchievement, "achievement_zombie_splasher_10_000", 1)).status,
            Status::Ok);
}

// Returns SQLite's own verdict, "ok" for a sound file. If the open or the query fails, the initial
// text is returned, so the caller's comparison fails too.
std::string integrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  // SQLite normally hands back a handle even when opening fails, so it is closed on both paths.
  // Closing a null handle does nothing.
  sqlite3_close(db);
  return verdict;
}

TEST_F(LocalServicesTest, AKillDuringRequestsLeavesAConsistentFile) {
  constexpr size_t kSlotBytes = 256 * 1024;
  // Stores a signed-in player for the child to use. The temporary is closed before the fork,
  // because an SQLite connection must not be carried into a child process.
  signedIn();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Commits a whole slot of one letter and a score per round, forever, saying so after each.
    close(ready[0]);
    LocalServices s(path, config());
    std::vector<Answer> out;
    for (int64_t i = 1;; ++i) {
      Request commit = req(RequestKind::CommitSlot, "zuvo");
      // The letter changes each round, so bytes from two different commits in one slot would show
      // up as mixed letters.
      commit.bytes.assign(kSlotBytes, static_cast<char>('a' + i % 26));
      s.submit(RequestHandle{static_cast<uint64_t>(2 * i)}, commit, {static_cast<uint64_t>(i), 0});
      s.submit(RequestHandle{static_cast<uint64_t>(2 * i + 1)}, req(RequestKind::ReportScore, "mall", i),
               {static_cast<uint64_t>(i), 0});
      out.clear();
      // Collecting one frame after the submission is enough, since neither request is a sign-in
      // with its delay.
      s.collect({static_cast<uint64_t>(i + 1), 0}, out);
      // _exit skips the exit handlers and stream buffers copied from the parent, so the child
      // cannot run the test program's shutdown. The codes tell a failed request from a failed
      // write.
      if (out.size() != 2 || !out[0].ok() || !out[1].ok()) _exit(3);
      const char tick = 1;
      if (write(ready[1], &tick, 1) != 1) _exit(4);
    }
  }
  // With the parent's copy of the write end closed, read returns 0 if the child dies early.
  // Otherwise it would block forever.
  close(ready[1]);
  // Let it get well into its loop, then kill it mid-way through whatever it is doing.
  char ticks[8];
  size_t got = 0;
  while (got < sizeof ticks) {
    // A read may return fewer bytes than asked for, so the loop adds them up to eight. The
    // contents do not matter, only the count.
    const ssize_t n = read(ready[0], ticks, sizeof ticks - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, so its file locks are released before the database is
  // opened here.
  waitpid(child, &status, 0);
  close(ready[0]);
  // Checked only after the kill and the wait, so a failure here leaves no child running.
  ASSERT_EQ(got, sizeof ticks) << "the child stopped early";
  // True only if a signal ended the child. An exit through one of its own error codes fails here.
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(integrityCheck(path), "ok");
  auto s = open();
  const Answer read = ask(*s, req(RequestKind::ReadSlot, "zuvo"));
  ASSERT_NE(read.get<Bytes>(), nullptr);
  const Bytes& data = *read.get<Bytes>();
  ASSERT_EQ(data.size(), kSlotBytes) << "a commit was left half written";
  // A full-length slot holding a single letter can only come from one complete commit.
  EXPECT_EQ(data.find_first_not_of(data[0]), std::string::npos) << "a commit was left half written";
  const BoardPage page = board(*s, "mall");
  ASSERT_EQ(page.entries.size(), 1u);
  // Each tick follows an answered round, so rounds 1 to 8 were reported. The board keeps the
  // highest score, which is therefore at least 8, or more if the child got further before the
  // kill.
  EXPECT_GE(page.entries[0].score, static_cast<int64_t>(sizeof ticks));
}

}  // namespace
}  // namespace zuvo::services
