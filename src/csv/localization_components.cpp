/*
 * Adds the localization manager, both self-translating texts and the language button to the
 * registry passed in by registerGameComponents.
 */
#include "csv/localization_components.h"

#include "csv/button_language.h"
#include "csv/localization_manager.h"
#include "csv/lokalisaattori.h"
#include "platform/core/type_info.h"

namespace zuvo {

void registerLocalizationComponents(ComponentRegistry& registry) {
  registry.add<LocalizationManager>();
  registry.add<Lokalisaattori>();
  registry.add<LokalisaattoriUI>();
  registry.add<buttonLanguage>();
}

}  // namespace zuvo
