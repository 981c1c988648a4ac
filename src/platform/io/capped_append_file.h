#pragma once
// An append-only text file that stays under a size cap: when the next append
// would pass the cap, the file is renamed to `<path>.1` (replacing an older
// one) and a new file starts, so at most about twice the cap stays on disk.
// Each append is one write() on an O_APPEND descriptor: what was appended
// before a crash is in the file.
#include <cstdint>
#include <string>
#include <string_view>

namespace zuvo {

class CappedAppendFile {
 public:
  static constexpr std::uint64_t kDefaultCapBytes = 4u << 20;

  CappedAppendFile() = default;
  ~CappedAppendFile();
  CappedAppendFile(const CappedAppendFile&) = delete;
  CappedAppendFile& operator=(const CappedAppendFile&) = delete;

  // Opens (creates) `path` for appending; false when it cannot be opened.
  bool open(const std::string& path, std::uint64_t capBytes = kDefaultCapBytes);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // Appends `text` whole; false when the write failed.
  bool append(std::string_view text);

 private:
  bool openFresh();
  void rotate();

  std::string path_;
  std::uint64_t cap_ = kDefaultCapBytes;
  std::uint64_t size_ = 0;
  int fd_ = -1;
};

}  // namespace zuvo
