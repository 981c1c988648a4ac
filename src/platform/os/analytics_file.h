#pragma once
// The desktop analytics sink: each event is appended as one JSON line,
// {"event": name, field: value, ...}, to analytics.jsonl in the data folder.
// Earlier lines are never rewritten; past the size cap the file becomes
// analytics.jsonl.1 (replacing an older one) and a new one starts. A file that
// cannot be opened costs the event (logged once), never the game.
#include <cstdint>
#include <string>

#include "platform/io/capped_append_file.h"
#include "platform/os/analytics.h"

namespace zuvo::os {

class FileAnalytics final : public Analytics {
 public:
  explicit FileAnalytics(const std::string& dataFolder,
                         std::uint64_t capBytes = CappedAppendFile::kDefaultCapBytes);
  void CustomEvent(std::string_view eventName, const std::vector<AnalyticsField>& fields) override;
  // The file the events go to; empty when the data folder is unusable.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  CappedAppendFile file_;
  bool failureLogged_ = false;
};

// The JSON line of one event, without the line break.
std::string analyticsLine(std::string_view eventName, const std::vector<AnalyticsField>& fields);

}  // namespace zuvo::os
