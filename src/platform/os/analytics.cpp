/*
 * Holds one process-wide sink in a function-local static and hands out either that or a shared
 * sink that discards events, so callers need no null test.
 */
#include "platform/os/analytics.h"

namespace zuvo::os {

namespace {
class NoAnalytics final : public Analytics {
 public:
  void CustomEvent(std::string_view, const std::vector<AnalyticsField>&) override {}
};

std::unique_ptr<Analytics>& installed() {
  static std::unique_ptr<Analytics> sink;
  return sink;
}
}  // namespace

void installAnalytics(std::unique_ptr<Analytics> sink) { installed() = std::move(sink); }

Analytics& analytics() {
  if (Analytics* sink = installed().get()) return *sink;
  static NoAnalytics none;
  return none;
}

}  // namespace zuvo::os
