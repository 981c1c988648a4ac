/*
 * Serves reads and writes from a map in memory and records which keys changed, so that the backend
 * receives only the difference. set() and deleteKey() mark a key in dirty_, while deleteAll()
 * raises a flag instead. write() looks up each marked key: one still in the map becomes an upsert,
 * a missing one a delete. The marks are cleared only after the backend reports success, so a
 * failed batch is offered again by the next save.
 */
#include "platform/storage/settings_store.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/storage/sqlite_settings.h"

namespace zuvo {
namespace {

class MemoryBackend final : public SettingsBackend {
 public:
  SettingMap load() override { return {}; }
  bool write(const SettingChanges&) override { return true; }
};

// Null for a missing key and for another type alike; nothing is converted. After setFloat("x", 2),
// getInt("x", 7) gives 7.
template <class T>
const T* find(const SettingMap& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
  return std::make_unique<SettingsStore>(std::make_unique<MemoryBackend>());
}

std::unique_ptr<SettingsStore> SettingsStore::openSqlite(const std::string& path) {
  return std::make_unique<SettingsStore>(makeSqliteSettingsBackend(path));
}

// backend_ is declared before values_ and so is ready when load() is called on it.
SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend)
    : backend_(std::move(backend)), values_(backend_->load()) {}

SettingsStore::~SettingsStore() = default;

int SettingsStore::getInt(std::string_view key, int def) const {
  const auto* v = find<std::int32_t>(values_, key);
  return v ? *v : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
  const auto* v = find<float>(values_, key);
  return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  const auto* v = find<std::string>(values_, key);
  return v ? *v : std::string(def);
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, std::int32_t{value}); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::set(std::string_view key, SettingValue value) {
  if (const auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<SettingType> SettingsStore::typeOf(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // Relies on SettingType listing its values in the order of the SettingValue alternatives: index
  // 1 is float and Float.
  return static_cast<SettingType>(it->second.index());
}

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

void SettingsStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;  // not in memory, so not on disk after the next save either
  values_.erase(it);
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SettingsStore::deleteAll() {
  values_.clear();
  // Earlier marks are covered by the flag. Keys set after this are marked anew and survive,
  // because the backend clears before it applies upserts.
  dirty_.clear();
  clearAll_ = true;
}

bool SettingsStore::save() { return write(waits_.playMs); }

// With the default waits, the first try waits up to 50 ms for a lock and the second up to 4000 ms.
bool SettingsStore::saveAtQuit() {
  if (write(waits_.playMs)) return true;
  log::warn("settings", "saving at quit failed; trying again for up to " + std::to_string(waits_.quitMs) + " ms");
  if (write(waits_.quitMs)) {
    log::info("settings", "saved at quit on the second try");
    return true;
  }
  // A delete-all counts as one change: followed by two new keys it gives 3.
  log::error("settings", "SETTINGS NOT SAVED at quit: " + std::to_string(dirty_.size() + (clearAll_ ? 1 : 0)) +
                             " changes of this run are lost");
  return false;
}

bool SettingsStore::write(int lockWaitMs) {
  if (!hasUnsavedChanges()) return true;
  SettingChanges changes;
  changes.lockWaitMs = lockWaitMs;
  changes.clearAll = clearAll_;
  for (const std::string& key : dirty_) {
    if (const auto it = values_.find(key); it != values_.end()) {
      // Points into the map and the set instead of copying; neither may change until the backend
      // returns.
      changes.upserts.emplace_back(&it->first, &it->second);
    } else {
      changes.deletes.push_back(&key);
    }
  }
  if (!backend_->write(changes)) return false;
  dirty_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace zuvo
