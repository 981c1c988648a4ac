#pragma once
// The analytics client: custom events with named fields. One sink is
// installed for the run (the runner installs the file sink with the data
// folder); until one is, events go nowhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zuvo::os {

using AnalyticsValue = std::variant<std::string, std::int64_t, float, bool>;

struct AnalyticsField {
  std::string name;
  AnalyticsValue value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  // Fields are kept in the order given.
  virtual void CustomEvent(std::string_view eventName, const std::vector<AnalyticsField>& fields) = 0;
};

// Replaces the installed sink; null goes back to sending nothing.
void installAnalytics(std::unique_ptr<Analytics> sink);
// The installed sink, or one that drops every event.
Analytics& analytics();

}  // namespace zuvo::os
