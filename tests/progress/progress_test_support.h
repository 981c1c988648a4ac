#pragma once
// A settings backend that counts the flushes reaching it, for tests of what
// the progress store writes to disk and when.
#include <memory>

#include "platform/storage/settings_store.h"

namespace zuvo::test {

class CountingBackend : public SettingsBackend {
 public:
  explicit CountingBackend(int& writes) : writes_(writes) {}
  SettingMap load() override { return {}; }
  bool write(const SettingChanges& changes) override {
    if (!changes.upserts.empty() || !changes.deletes.empty() || changes.clearAll) ++writes_;
    return true;
  }

 private:
  int& writes_;
};

inline std::unique_ptr<SettingsStore> countingStore(int& writes) {
  return std::make_unique<SettingsStore>(std::make_unique<CountingBackend>(writes));
}

}  // namespace zuvo::test
