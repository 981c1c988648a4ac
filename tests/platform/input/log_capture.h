#pragma once
// Collects log lines at warning level and above during a test, silently.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace zuvo::input_test {

class LogCapture {
 public:
  LogCapture() {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level level, std::string_view, std::string_view text) {
      if (level >= log::Level::Warning) lines.emplace_back(text);
    });
  }
  ~LogCapture() {
    log::setCaptureSink({});
    log::setStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};

}  // namespace zuvo::input_test
