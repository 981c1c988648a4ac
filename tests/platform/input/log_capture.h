#pragma once
// Collects log lines at warning level and above during a test, silently.
#include "support/warning_capture.h"

namespace zuvo::input_test {
using LogCapture = test_support::WarningCapture;
}  // namespace zuvo::input_test
