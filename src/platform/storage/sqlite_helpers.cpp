/*
 * Moves a damaged database out of the way together with its side files, so that a write-ahead log
 * stays beside the database it belongs to.
 */
#include "platform/storage/sqlite_helpers.h"

#include <sys/stat.h>

#include <cstdio>

namespace zuvo::sqlite {

namespace {
bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string moveAside(const std::string& path) {
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    // All three names must be free, since rename() would replace an existing file.
    if (!pathExists(aside) && !pathExists(aside + "-wal") && !pathExists(aside + "-shm")) break;
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    if (pathExists(path + suffix)) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
  }
  return aside;
}

}  // namespace zuvo::sqlite
