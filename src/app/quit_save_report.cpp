/*
 * Turns settings still unsaved after the quit into a log error, a line on the output and an exit
 * code.
 */
#include "app/quit_save_report.h"

#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "platform/text/json_writer.h"

namespace zuvo {

int reportQuitSave(const SettingsStore& settings, bool json, std::ostream& out, int exitCode) {
  if (!settings.hasUnsavedChanges()) return exitCode;
  log::error("app", "the settings could not be saved at quit; this run's progress is lost");
  if (json) {
    JsonObjectWriter w;
    w.add("saved", false);
    out << w.str() << "\n";
  } else {
    out << "settings not saved: this run's progress is lost (see the log)\n";
  }
  // An earlier failure keeps its own code: 1 stays 1, while 0 becomes 3.
  return exitCode == 0 ? kExitSettingsNotSaved : exitCode;
}

}  // namespace zuvo
