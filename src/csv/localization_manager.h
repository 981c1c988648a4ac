#pragma once
// The text table in memory, one row per language, kept for the life of the
// application. The first manager lives on across scene loads; a later copy
// removes its own object. Other code reaches the lookups through
// ServiceSlot<TextLocalizer> or localize().
#include <string>
#include <string_view>
#include <vector>

#include "common/localized_text.h"
#include "csv/csv_reader.h"
#include "platform/core/component.h"

namespace zuvo {

class LocalizationManager : public Component, public TextLocalizer {
 public:
  static Ref<LocalizationManager> Instance;
  static void describe(TypeBuilder<LocalizationManager>& b);

  std::vector<TextRow> data;  // one row per language, in Kieli order

  // Reads the table here rather than at start, so texts that start in the
  // same scene already find it.
  void Awake() override;
  void OnDestroy() override;

  // The text of `key` in the stored language; "" when the key is missing.
  std::string Localize(std::string_view key) override;
  // The text of `key` in row `language`, or null when the key is missing.
  // A language without a row reads row 0.
  const std::string* find(int language, std::string_view key) const;
};

// The text of `key` in the stored language; "" without a manager or when the
// key is missing (callers that show a prefix then show only their suffix).
std::string localize(std::string_view key);

// The stored "Language"; stores 0 (English) first when it is absent.
int storedLanguageOrEnglish();

}  // namespace zuvo
