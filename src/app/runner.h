#pragma once
// The `zuvo` executable's main loop.
#include <ostream>

#include "app/command_line.h"

namespace zuvo {

// The exit code when another game process holds the data folder.
inline constexpr int kExitAlreadyRunning = 4;

// Runs the game; returns the process exit code. Results go to `out`.
int runGame(const RunOptions& options, std::ostream& out);

}  // namespace zuvo
