#pragma once
// Shared pieces of the fuzz targets: a quiet log, a check that stops the run
// with a crash libFuzzer reports, and the input as text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

namespace zuvo::fuzz {

// Log lines are expected for bad input; printing them would only slow the run.
inline void quietLog() {
  static const bool once = [] {
    log::setStderr(false);
    return true;
  }();
  (void)once;
}

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A property the code under test promises; breaking it is a finding.
inline void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
  }
}

}  // namespace zuvo::fuzz
