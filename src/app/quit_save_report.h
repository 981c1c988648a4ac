#pragma once
// After the quit: settings the quit save could not write are lost, and the run
// says so instead of ending as if they were kept (a printed bank the file does
// not hold). The details are in the log.
#include <ostream>

namespace zuvo {

class SettingsStore;

// The exit code of a run that lost its settings at quit.
constexpr int kExitSettingsNotSaved = 3;

// Nothing when every change is on disk; otherwise writes {"saved": false}
// (or a plain line) to `out` and returns kExitSettingsNotSaved when
// `exitCode` was 0. Returns `exitCode` otherwise.
int reportQuitSave(const SettingsStore& settings, bool json, std::ostream& out, int exitCode);

}  // namespace zuvo
