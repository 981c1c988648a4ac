/*
 * Keeps the text table in memory and answers lookups by key in the stored language. Awake claims
 * the single instance, offers it as the text service and reads the table; OnDestroy withdraws
 * both. Localize reads the language setting at each call, so a new choice applies from the next
 * lookup without reloading the table.
 */
#include "csv/localization_manager.h"

#include "common/persistent_instance.h"
#include "platform/core/engine.h"
#include "csv/kieli.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

Ref<LocalizationManager> LocalizationManager::Instance;

namespace {
constexpr std::string_view kLanguageKey = "Language";
}  // namespace

void LocalizationManager::describe(TypeBuilder<LocalizationManager>& b) { b.name("LocalizationManager"); }

void LocalizationManager::Awake() {
  // A later copy stops here, before it can take over the service slot or read the table again.
  if (!claimPersistentInstance(Instance, *this)) return;
  ServiceSlot<TextLocalizer>::provide(*this);
  data = CSVReader::Read("zuvostrings");
  if (data.empty()) log::error("localization", "LOCALIZATION FILE MISSING");
  else if (data.size() < kKieliCount)
    log::warn("localization", "the text table has " + std::to_string(data.size()) + " language rows of " +
                                  std::to_string(kKieliCount) + "; the languages without one read the first row");
  storedLanguageOrEnglish();
}

void LocalizationManager::OnDestroy() {
  ServiceSlot<TextLocalizer>::withdraw(*this);
  // Surplus copies are destroyed too, so Instance is cleared only by the manager it points to.
  if (Instance.get() == this) Instance = nullptr;
}

std::string LocalizationManager::Localize(std::string_view key) {
  const std::string* text = find(Engine::current().settings().getInt(kLanguageKey), key);
  // Callers cannot tell a missing key from an empty text here; find keeps the two apart by
  // returning null.
  return text ? *text : std::string();
}

const std::string* LocalizationManager::find(int language, std::string_view key) const {
  if (data.empty()) return nullptr;
  // With seven rows, a stored 7 or -1 reads row 0. The fallback covers a missing row only: a key
  // absent from an existing row gives null, not the text of row 0.
  const bool hasRow = language >= 0 && language < static_cast<int>(data.size());
  const TextRow& row = data[hasRow ? static_cast<size_t>(language) : 0];
  const auto entry = row.find(key);
  return entry == row.end() ? nullptr : &entry->second;
}

std::string localize(std::string_view key) {
  LocalizationManager* manager = LocalizationManager::Instance.get();
  return manager ? manager->Localize(key) : std::string();
}

int storedLanguageOrEnglish() {
  SettingsStore& settings = Engine::current().settings();
  if (!settings.hasKey(kLanguageKey)) settings.setInt(kLanguageKey, 0);
  return settings.getInt(kLanguageKey);
}

}  // namespace zuvo
