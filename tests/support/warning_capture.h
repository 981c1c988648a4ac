#pragma once
// Collects the text of log lines at warning level and above while alive, and
// keeps them off stderr.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace zuvo::test_support {

class WarningCapture {
 public:
  WarningCapture() {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level level, std::string_view, std::string_view text) {
      if (level >= log::Level::Warning) lines.emplace_back(text);
    });
  }
  ~WarningCapture() {
    log::setCaptureSink({});
    log::setStderr(true);
  }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;
  bool contains(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

}  // namespace zuvo::test_support
