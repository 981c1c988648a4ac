/*
 * Appends each event to a file in the data folder as one JSON object per line, opening the file
 * anew for every event. An empty path_ set by the constructor turns later calls into no-ops.
 */
#include "platform/os/analytics_file.h"

#include <fstream>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/text/json_writer.h"

namespace zuvo::os {

FileAnalytics::FileAnalytics(const std::string& dataFolder)
    : path_(joinDataFile(dataFolder, "analytics.jsonl").value_or(std::string())) {
  if (path_.empty()) log::warn("analytics", "no usable data folder; analytics events are dropped");
}

std::string analyticsLine(std::string_view eventName, const std::vector<AnalyticsField>& fields) {
  JsonObjectWriter w;
  w.add("event", eventName);
  for (const AnalyticsField& f : fields) {
    std::visit([&](const auto& v) {
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
        w.add(f.name, std::string_view(v));
      } else {
        w.add(f.name, v);
      }
    }, f.value);
  }
  return w.str();
}

void FileAnalytics::CustomEvent(std::string_view eventName, const std::vector<AnalyticsField>& fields) {
  if (path_.empty()) return;
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (out) out << analyticsLine(eventName, fields) << '\n';
  // One test covers a failed open and a write error the stream has reported. The warning appears
  // once per sink, but later events still try the file again.
  if (out) return;
  if (!failureLogged_) log::warn("analytics", "cannot append to " + path_ + "; analytics events are dropped");
  failureLogged_ = true;
}

}  // namespace zuvo::os
