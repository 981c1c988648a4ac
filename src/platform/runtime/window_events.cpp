/*
 * Installs one pump that drains the window's queue. Raw SDL events reach the debug toggle and then
 * the input module during the poll; focus and close events are handled after it, and the sizes are
 * passed on last.
 */
#include "platform/runtime/window_events.h"

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/render/window.h"
#include "platform/runtime/debug_draw_toggle.h"

namespace zuvo {

void connectWindowEvents(Engine& engine, InputModule& input, RenderModule& render) {
  if (!render.window()) return;
  input.openControllers();
  const std::shared_ptr<DebugDrawToggle> debugDraw = installDebugDraw(render);
  // The pump's copy of debugDraw keeps the toggle alive after this function returns.
  input.setEventPump([&engine, &input, &render, debugDraw] {
    render::Window* window = render.window();
    if (!window) return;
    const auto events = window->pollEvents([&input, &debugDraw](const void* sdlEvent) {
      const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
      debugDraw->handleEvent(event);
      input.handleEvent(event);
    });
    for (const render::WindowEvent& e : events) {
      switch (e.kind) {
        case render::WindowEventKind::FocusGained: input.focusChanged(true); break;
        case render::WindowEventKind::FocusLost: input.focusChanged(false); break;
        case render::WindowEventKind::CloseRequested: engine.requestQuit(); break;
        case render::WindowEventKind::Resized: break;
      }
    }
    // Read after the poll and on every run, so a resize is picked up here and the Resized case has
    // nothing to do.
    const render::RenderSize windowSize = window->windowSize();
    const render::RenderSize renderSize = render.renderSize();
    input.setWindowSize(windowSize.width, windowSize.height);
    input.setScreenSize(renderSize.width, renderSize.height);
  });
}

}  // namespace zuvo
