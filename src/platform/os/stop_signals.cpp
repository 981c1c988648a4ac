/*
 * Swaps in a small handler for two signals and restores the old ones on destruction. The flag and
 * saved handlers are shared globals, so only one object should live at a time.
 */
#include "platform/os/stop_signals.h"

#include <SDL.h>

namespace zuvo::os {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
struct sigaction g_previousInt {}, g_previousTerm {};

extern "C" void onStopSignal(int signal) {
  // Keeps the first signal; a handler may do little more than set such a flag.
  if (g_stopSignal == 0) g_stopSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
  g_stopSignal = 0;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // Lets interrupted system calls resume where the system supports it.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &g_previousInt);
  sigaction(SIGTERM, &action, &g_previousTerm);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &g_previousInt, nullptr);
  sigaction(SIGTERM, &g_previousTerm, nullptr);
}

int StopSignals::received() { return static_cast<int>(g_stopSignal); }

std::string signalName(int signal) {
  if (signal == SIGTERM) return "SIGTERM";
  if (signal == SIGINT) return "SIGINT";
  return "signal " + std::to_string(signal);
}

}  // namespace zuvo::os
