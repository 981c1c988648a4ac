#pragma once
// SIGINT and SIGTERM as a request to stop: while a StopSignals object lives,
// either signal only sets a flag the main loop reads, so the run ends in
// order (the round, the save, the results). SDL's own handlers for them are
// switched off, so windowed, offscreen and headless runs all stop the same
// way. Further signals change nothing (tools such as timeout(1) send one to
// the process and one to its group); the save at quit waits a few seconds at
// most.
#include <csignal>
#include <string>

namespace zuvo::os {

class StopSignals {
 public:
  StopSignals();  // installs the handlers, clears the flag
  ~StopSignals();  // puts the earlier handlers back
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int received();
};

// "SIGTERM", "SIGINT" or "signal N".
std::string signalName(int signal);

}  // namespace zuvo::os
