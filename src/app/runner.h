#pragma once
// The `zuvo` executable's main loop.
#include <ostream>

#include "app/command_line.h"

namespace zuvo {

// Runs the game; returns the process exit code. Results go to `out`.
int runGame(const RunOptions& options, std::ostream& out);

}  // namespace zuvo
