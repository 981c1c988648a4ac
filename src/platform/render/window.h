#pragma once
// The game window and its OpenGL 3.3 core context (SDL2). Without a display
// SDL uses its offscreen driver, which still gives a GL context. The event
// pump handles window events (focus, size, close) and hands every SDL event
// on to a callback as an opaque `const void*` (an SDL_Event*) for the input
// layer to translate. One window per process; create and use it on the main
// thread. Owns the SDL video subsystem while it lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_settings.h"

namespace zuvo::render {

struct WindowConfig {
  std::string title = "zuvo";
  int width = 1280, height = 720;  // window size, screen coordinates
  bool resizable = true;
  bool fullscreen = false;  // desktop-sized borderless
  bool vsync = true;        // requested; not every driver grants it, or waits when it does (see SwapPacing)
  bool hidden = false;      // tests and screenshots
};

enum class WindowEventKind { FocusGained, FocusLost, Resized, CloseRequested };

struct WindowEvent {
  WindowEventKind kind;
  int width = 0, height = 0;  // drawable pixels, for Resized
};

class Window {
 public:
  // Null (and an error line naming SDL's reason) when SDL, the window or a
  // 3.3 core context cannot be created.
  static std::unique_ptr<Window> create(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains the SDL queue: each event goes to `forward` (may be empty) and the
  // window's own events come back in order.
  std::vector<WindowEvent> pollEvents(const std::function<void(const void* sdlEvent)>& forward = {});

  bool setFullscreen(bool on);  // false when the driver refused
  bool toggleFullscreen() { return setFullscreen(!fullscreen_); }
  bool isFullscreen() const { return fullscreen_; }
  bool setVsync(bool on);       // false when the driver refused
  bool vsync() const { return vsync_; }
  bool hasFocus() const { return focus_; }

  RenderSize drawableSize() const;  // pixels of the default framebuffer
  // In the units of SDL's pointer events (equal to drawableSize except on high-DPI screens).
  RenderSize windowSize() const;
  void swapBuffers();
  void makeCurrent();

  std::string videoDriver() const;
  std::string glVersion() const;  // GL_VERSION of the context

 private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool fullscreen_ = false, vsync_ = false, focus_ = true;
};

}  // namespace zuvo::render
