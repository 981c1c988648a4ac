/*
 * Installs one pump callback on the input module that links the window to the engine. Each run
 * drains the SDL queue, passing raw events to input as they come, then turns focus and close
 * events into engine calls, and last hands the current sizes to input. Without a window it returns
 * before installing anything.
 */
#include "platform/runtime/window_events.h"

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/render/window.h"

namespace zuvo {

void connectWindowEvents(Engine& engine, InputModule& input, RenderModule& render) {
  if (!render.window()) return;
  input.openControllers();
  input.setEventPump([&engine, &input, &render] {
    render::Window* window = render.window();
    if (!window) return;
    const auto events = window->pollEvents(
        [&input](const void* sdlEvent) { input.handleEvent(*static_cast<const SDL_Event*>(sdlEvent)); });
    for (const render::WindowEvent& e : events) {
      switch (e.kind) {
        case render::WindowEventKind::FocusGained: engine.setFocus(true); break;
        case render::WindowEventKind::FocusLost: engine.setFocus(false); break;
        case render::WindowEventKind::CloseRequested: engine.requestQuit(); break;
        // Needs no action: both sizes are read afresh after the loop on every pump.
        case render::WindowEventKind::Resized: break;
      }
    }
    const render::RenderSize windowSize = window->windowSize();
    const render::RenderSize renderSize = render.renderSize();
    input.setWindowSize(windowSize.width, windowSize.height);
    input.setScreenSize(renderSize.width, renderSize.height);
  });
}

}  // namespace zuvo
