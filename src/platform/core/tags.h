#pragma once
// The fixed table of object tags. Tags compare exactly, case included.
#include <string_view>

namespace zuvo {
bool isKnownTag(std::string_view tag);
}
