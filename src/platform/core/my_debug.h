#pragma once
// The game's debug logger: lines written here are dropped, except while a
// test captures them.
#include <functional>
#include <string_view>

namespace zuvo::MyDebug {

void Log(std::string_view text);
// Receives every debug line while set; an empty function stops capturing.
void setCapture(std::function<void(std::string_view)> sink);

}  // namespace zuvo::MyDebug
