#pragma once
// Stored settings: typed key-value pairs (int32, single float, string).
//
// The in-memory map is authoritative: gets and sets never touch disk and are
// cheap enough to call every frame. save() hands the changes since the last
// successful save (sets, deletions, a delete-all) to the backend, which
// writes them in one transaction. Keys are any strings ("ICE CLEANERPurchased"
// has a blank); they are data, never SQL. Not thread-safe: main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zuvo {

using SettingValue = std::variant<std::int32_t, float, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

enum class SettingType { Int, Float, String };

// What save() passes to a backend: apply `clearAll` first, then `upserts` and
// `deletes` (no key is in both). The pointers live until write() returns.
struct SettingChanges {
  bool clearAll = false;
  std::vector<std::pair<const std::string*, const SettingValue*>> upserts;
  std::vector<const std::string*> deletes;
  // How long the write may wait while another program holds the file's lock.
  int lockWaitMs = 0;
};

// Lock waits of the two kinds of save. A save during play runs inside a frame,
// so it gives up soon and its changes wait for the next save; the save at quit
// is the last chance and may wait seconds.
struct SaveLockWaits {
  int playMs = 50;
  int quitMs = 4000;
};

// Where settings persist. A narrow interface: the store loads once at
// creation and then only writes.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  // The stored settings, read once when the store is made.
  virtual SettingMap load() = 0;
  // Applies `changes` all or nothing; false (logged by the backend) on failure.
  virtual bool write(const SettingChanges& changes) = 0;
};

class SettingsStore {
 public:
  // Settings that live only as long as the store (tests, headless runs).
  static std::unique_ptr<SettingsStore> inMemory();
  // Settings in the SQLite file at `path` (created if missing). Never null:
  // an unreadable file is renamed aside (logged) and the store starts empty;
  // if no file can be opened at all the store still works and save() fails.
  static std::unique_ptr<SettingsStore> openSqlite(const std::string& path);

  // Loads from `backend` (not null) once. Destroying the store does not save.
  explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The stored value, or `def` when the key is missing or holds another type.
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0) const;
  std::string getString(std::string_view key, std::string_view def = "") const;

  // Replaces any value (of any type) under `key`.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // True when the key holds a value of any type, a stored 0 included.
  bool hasKey(std::string_view key) const;
  std::optional<SettingType> typeOf(std::string_view key) const;
  // All keys, sorted (for digests and debug views).
  std::vector<std::string> keys() const;

  void deleteKey(std::string_view key);
  // Clears memory now; disk follows at the next save().
  void deleteAll();

  // Writes the changes since the last successful save in one transaction.
  // True when there was nothing to write. On failure returns false (logged),
  // memory keeps every value and the next save retries the same changes.
  // Waits at most the play lock wait for another program's lock.
  bool save();
  // The save at quit: like save(), then once more with the long quit wait if
  // the first try failed. False (logged as lost) when the changes could still
  // not be written.
  bool saveAtQuit();
  // True while some change is not on disk (after a failed quit save: lost).
  bool hasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
  void setLockWaits(SaveLockWaits waits) { waits_ = waits; }

 private:
  void set(std::string_view key, SettingValue value);
  bool write(int lockWaitMs);

  std::unique_ptr<SettingsBackend> backend_;
  SettingMap values_;
  std::set<std::string, std::less<>> dirty_;  // set or deleted since the last save
  bool clearAll_ = false;
  SaveLockWaits waits_;
};

}  // namespace zuvo
