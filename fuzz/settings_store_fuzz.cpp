// The stored-settings loader: any bytes as the settings file open to a
// working store (a damaged file is set aside and the store starts empty),
// and what it then saves reads back.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/storage/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  static const std::string folder = [] {
    // In memory when the system offers it: the store syncs every write.
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/zuvo-settings-fuzz-XXXXXX"
                                                                     : "/tmp/zuvo-settings-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    fuzz::require(made != nullptr, "a temporary folder can be made");
    return std::string(made);
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return true;
  }();
  (void)removedAtExit;
  const std::string path = folder + "/settings.db";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bool saved = false;
  {
    const auto store = SettingsStore::openSqlite(path);
    (void)store->getInt("totalMoney");
    (void)store->getString("MySaves");
    store->setInt("fuzzed", 1);
    saved = store->save();
  }
  if (saved) fuzz::require(SettingsStore::openSqlite(path)->getInt("fuzzed") == 1, "a saved value reads back");
  // Whatever was set aside stays out of the next input's way.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  return 0;
}
