#pragma once
// One game process per data folder: an exclusive flock on "zuvo.lock" in the
// folder, held as long as the object lives (the process lifetime in the game).
// flock belongs to the open file description, so a second lock in the same
// process conflicts too, and the kernel drops the lock when the process dies,
// SIGKILL included.
#include <string>

namespace zuvo {

class DataFolderLock {
 public:
  enum class Result {
    Held,           // this object holds the lock
    HeldElsewhere,  // another process (or open) holds it
    Unavailable,    // the lock file cannot be made (logged)
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once, without waiting.
  Result acquire(const std::string& folder);
  bool held() const { return fd_ >= 0; }
  void release();

 private:
  int fd_ = -1;
};

}  // namespace zuvo
