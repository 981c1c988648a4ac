/*
 * Turns each event into a line of JSON and appends it to a size-capped file, reporting trouble
 * through the log instead of to the caller.
 */
#include "platform/os/analytics_file.h"

#include <type_traits>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/text/json_writer.h"

namespace zuvo::os {

FileAnalytics::FileAnalytics(const std::string& dataFolder, std::uint64_t capBytes)
    : path_(joinDataFile(dataFolder, "analytics.jsonl").value_or(std::string())) {
  if (path_.empty()) {
    log::warn("analytics", "no usable data folder; analytics events are dropped");
  } else if (!file_.open(path_, capBytes)) {
    log::warn("analytics", "cannot open " + path_ + "; analytics events are dropped");
    // The failed open has been reported, so the first failed append stays quiet.
    failureLogged_ = true;
  }
}

std::string analyticsLine(std::string_view eventName, const std::vector<AnalyticsField>& fields) {
  JsonObjectWriter w;
  w.add("event", eventName);
  for (const AnalyticsField& f : fields) {
    std::visit([&](const auto& v) {
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
        // Strings go in as views; the other value types are passed unchanged and keep their JSON
        // type.
        w.add(f.name, std::string_view(v));
      } else {
        w.add(f.name, v);
      }
    }, f.value);
  }
  return w.str();
}

// Each event tries the file again after a failure, but the flag is never reset, so one warning
// covers the whole run.
void FileAnalytics::CustomEvent(std::string_view eventName, const std::vector<AnalyticsField>& fields) {
  if (path_.empty()) return;
  if (file_.append(analyticsLine(eventName, fields) + '\n')) return;
  if (!failureLogged_) log::warn("analytics", "cannot append to " + path_ + "; analytics events are dropped");
  failureLogged_ = true;
}

}  // namespace zuvo::os
