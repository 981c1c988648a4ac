/*
 * Appends text to a file while tracking its size, and moves the file aside when the next piece
 * would pass the cap. open, append and rotate share path_, size_ and fd_, where -1 means closed.
 */
#include "platform/io/capped_append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zuvo {

CappedAppendFile::~CappedAppendFile() { close(); }

bool CappedAppendFile::open(const std::string& path, std::uint64_t capBytes) {
  close();
  path_ = path;
  cap_ = capBytes;
  return openFresh();
}

bool CappedAppendFile::openFresh() {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  struct stat st {};
  // Text already in the file counts toward the cap.
  size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  return true;
}

void CappedAppendFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void CappedAppendFile::rotate() {
  close();
  // Not logged: the log itself rotates through here.
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  openFresh();
}

bool CappedAppendFile::append(std::string_view text) {
  if (fd_ < 0) return false;
  // With a cap of 100 and 90 bytes written, 20 more rotate first. An empty file never rotates, so
  // oversized text is still written.
  if (size_ > 0 && size_ + text.size() > cap_) {
    rotate();
    if (fd_ < 0) return false;
  }
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    size_ += static_cast<std::uint64_t>(n);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace zuvo
