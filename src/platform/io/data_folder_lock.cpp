/*
 * Holds the lock as an open descriptor in fd_, where -1 means no lock; acquire() stores one only
 * after flock succeeds, and the destructor goes through release().
 */
#include "platform/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace zuvo {

DataFolderLock::~DataFolderLock() { release(); }

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder) {
  // A descriptor still held here would make the flock below conflict with this same object.
  release();
  const auto path = joinDataFile(folder, "zuvo.lock");
  if (!path) return Result::Unavailable;
  const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::warn("files", "cannot open the data folder lock " + *path + ": " + std::strerror(errno));
    return Result::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first, because close() may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::HeldElsewhere;
    log::warn("files", "cannot lock " + *path + ": " + std::strerror(err));
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

void DataFolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor of the description drops the lock
  fd_ = -1;
}

}  // namespace zuvo
