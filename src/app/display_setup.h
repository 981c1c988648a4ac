#pragma once
// Creates the render module the run asks for: a window, an offscreen context
// for --screenshot, or the null renderer for --headless. A window that cannot
// be made falls back to the null renderer with a warning; a screenshot run
// cannot, and gets null.
#include "app/command_line.h"

namespace zuvo {

class Engine;
class RenderModule;

RenderModule* installRenderModule(Engine& engine, const RunOptions& options);

}  // namespace zuvo
