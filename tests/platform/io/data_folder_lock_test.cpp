/*
 * Checks that a data folder has one holder at a time and that the claim ends on release or with
 * the holder's process. Separate DataFolderLock objects compete within one process, then a forked
 * child competes with its parent. A folder that can't take the lock file gives a third result,
 * apart from "held elsewhere".
 */
#include "platform/io/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"
#include "support/warning_capture.h"

namespace zuvo {
namespace {

using Result = DataFolderLock::Result;

// Each lock opens the file anew, as a second game process would.
TEST(DataFolderLock, OneHolderPerFolderUntilReleased) {
  test::TempFolder dir{"zuvo-lock"};
  test::TempFolder otherDir{"zuvo-lock-other"};
  DataFolderLock first, second, elsewhere;
  ASSERT_EQ(first.acquire(dir.path()), Result::Held);
  EXPECT_EQ(second.acquire(dir.path()), Result::HeldElsewhere);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(elsewhere.acquire(otherDir.path()), Result::Held) << "another folder is free";
  first.release();
  EXPECT_EQ(second.acquire(dir.path()), Result::Held);
}

// The lock goes with its process, however it ends.
TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
  test::TempFolder dir{"zuvo-lock"};
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataFolderLock lock;
    // The outcome travels through the pipe, and the parent's read blocks until it comes, so the
    // parent never tries the lock too early.
    const char ok = lock.acquire(dir.path()) == Result::Held ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 'y');
  DataFolderLock mine;
  EXPECT_EQ(mine.acquire(dir.path()), Result::HeldElsewhere);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // SIGKILL runs no destructors, so only the system can have freed the lock. Waiting for the child
  // first ensures it is gone.
  EXPECT_EQ(mine.acquire(dir.path()), Result::Held);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheFileIsReported) {
  test_support::WarningCapture warnings;
  DataFolderLock lock;
  EXPECT_EQ(lock.acquire("/proc/no-such-folder-for-zuvo"), Result::Unavailable);
  EXPECT_FALSE(lock.held());
  EXPECT_TRUE(warnings.contains("zuvo.lock"));
}

}  // namespace
}  // namespace zuvo
