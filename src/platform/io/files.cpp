/*
 * Finds the asset and data folders, builds paths inside them and moves whole files between disk
 * and memory. assetRoot() prefers the override slot, then the default slot, which it fills on
 * first need by searching around the executable; the two setters write those slots and so decide
 * what later calls return. Reads loop until end of file and writes until the last byte, retrying
 * after EINTR. When a write fails, the temporary file is unlinked and the target is left alone.
 */
#include "platform/io/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace zuvo {
namespace {

constexpr std::string_view kTag = "files";

std::string& assetRootOverride() {
  static std::string dir;
  return dir;
}

std::string& defaultAssetRootSlot() {
  static std::string dir;
  return dir;
}

std::string foundAssetRoot() {
  const std::optional<std::string> exe = executablePath();
  if (exe) {
    if (auto found = assetRootNear(*exe)) return *found;
  }
  log::error(kTag, "no assets folder next to " + exe.value_or(std::string("the executable")) +
                       " (share/zuvo/assets, assets or ../assets); trying ./assets. Choose one with --assets DIR");
  return "assets";
}

// Stops at one character so that "/" stays the root: "a//" becomes "a", and an empty string stays
// empty.
std::string withoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Reads the current errno, so call it before close() or another call can change it.
std::string errnoText() { return std::strerror(errno); }

// Writes all of `bytes`, resuming after partial writes and signals.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// "save/a.db" gives "save", "a.db" gives "." and "/a.db" gives "/", so the result can be opened as
// a folder.
std::string parentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

const std::string& assetRoot() {
  const std::string& dir = assetRootOverride();
  if (!dir.empty()) return dir;
  std::string& fallback = defaultAssetRootSlot();
  // The result is kept, even when it is the bare "assets" fallback, so the search and its error
  // line are not repeated unless the slot is emptied again.
  if (fallback.empty()) fallback = withoutTrailingSlash(foundAssetRoot());
  return fallback;
}

void setAssetRoot(std::string dir) { assetRootOverride() = withoutTrailingSlash(std::move(dir)); }
void setDefaultAssetRoot(std::string dir) { defaultAssetRootSlot() = withoutTrailingSlash(std::move(dir)); }

std::optional<std::string> assetRootNear(const std::string& exePath) {
  const std::string dir = parentFolder(exePath);
  std::error_code ec;
  for (const char* relative : {"/../share/zuvo/assets", "/assets", "/../assets"}) {
    const std::filesystem::path candidate = std::filesystem::path(dir + relative).lexically_normal();
    // The candidate must contain "scenes", so an unrelated folder called assets is passed over.
    // For /opt/zuvo/bin/zuvo the first candidate is /opt/zuvo/bin/../share/zuvo/assets, normalised
    // to /opt/zuvo/share/zuvo/assets.
    if (std::filesystem::is_directory(candidate / "scenes", ec)) return withoutTrailingSlash(candidate.string());
  }
  return std::nullopt;
}

std::optional<std::string> executablePath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.string();
}

std::optional<std::string> readFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is an ordinary answer (first run); other failures are worth a line.
    if (errno != ENOENT) log::warn(kTag, "cannot open " + path + ": " + errnoText());
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    log::warn(kTag, "not a regular file: " + path);
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  // The size is only a hint for the allocation; the loop below reads to the end of the file, even
  // if its length changes meanwhile.
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      log::warn(kTag, "cannot read " + path + ": " + errnoText());
      ::close(fd);
      return std::nullopt;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::optional<std::string> readFileBounded(const std::string& path, std::size_t maxBytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = path + " cannot be opened: " + errnoText();
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    // If fstat failed, st is still zero from its initialiser, so S_ISDIR is false and the errno
    // message is chosen.
    error = path + (S_ISDIR(st.st_mode) ? " is a folder, not a file" : " cannot be read: " + errnoText());
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buf[65536];
  // out holds at most maxBytes at the top of the loop, so want is at least 1 and a read of 0
  // really is the end. With maxBytes 10 the first read asks for 11: a 10-byte file then asks for 1
  // more and gets 0, an 11-byte one fails.
  for (;;) {
    // One byte past the limit tells a file of exactly maxBytes from a longer one.
    const std::size_t want = std::min(sizeof buf, maxBytes + 1 - out.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = path + " cannot be read: " + errnoText();
      ::close(fd);
      return std::nullopt;
    }
    out.append(buf, static_cast<std::size_t>(n));
    if (out.size() > maxBytes) {
      error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return out;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  // The process id and counter keep names apart between processes and between calls, as in
  // settings.db.tmp-1234-0; O_EXCL fails rather than write into a file that already exists.
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::error(kTag, "cannot create " + temp + ": " + errnoText());
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const std::string writeError = written ? "" : errnoText();
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    log::error(kTag, "cannot write " + temp + ": " + (written ? errnoText() : writeError));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    log::error(kTag, "cannot rename " + temp + " to " + path + ": " + errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here leaves a complete file.
  const int dir = ::open(parentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> defaultDataFolder() {
  if (char* pref = SDL_GetPrefPath("zuvo", "zuvo")) {
    std::string folder = pref;
    SDL_free(pref);
    return folder;
  }
  log::warn(kTag, std::string("SDL_GetPrefPath failed: ") + SDL_GetError());
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    log::error(kTag, "no data folder: HOME is not set");
    return std::nullopt;
  }
  std::string folder = withoutTrailingSlash(home) + "/.local/share/zuvo";
  if (!ensureFolder(folder)) return std::nullopt;
  return folder + "/";
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool ensureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // The result depends on what is there now: create_directories returns false for a folder that
  // already existed, which is success here.
  if (std::filesystem::is_directory(path, ec)) return true;
  log::error(kTag, "cannot create folder " + path + (ec ? ": " + ec.message() : ""));
  return false;
}

bool isPlainFileName(std::string_view name) {
  // ".." is refused anywhere, so "a..b" fails too, while ".hidden" passes.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second.
    if (c < 0x20 || c > 0x7E || c == '/' || c == '\\') return false;
  }
  return true;
}

std::optional<std::string> joinDataFile(std::string_view folder, std::string_view fixedName) {
  if (folder.empty() || !isPlainFileName(fixedName)) return std::nullopt;
  std::string path(folder);
  if (path.back() != '/') path.push_back('/');
  path += fixedName;
  return path;
}

}  // namespace zuvo
