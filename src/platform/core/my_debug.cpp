/*
 * Passes each line to one callback shared by the whole program; while that is empty, lines go
 * nowhere.
 */
#include "platform/core/my_debug.h"

namespace zuvo::MyDebug {
namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}
}  // namespace

void Log(std::string_view text) {
  if (auto& s = sink()) s(text);
}

void setCapture(std::function<void(std::string_view)> capture) { sink() = std::move(capture); }

}  // namespace zuvo::MyDebug
